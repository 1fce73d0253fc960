#pragma once

#include "GraphQL/GraphQLNetwork.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace graphql_test {

// Fetches through `network`, runs the main loop until the handler has run, and gives its outcome.
template <class Query>
std::optional<kits::graphql::FetchResult<typename Query::Data>> fetch(orvo::GraphQLNetwork& network,
                                                                      const Query& query) {
    std::optional<kits::graphql::FetchResult<typename Query::Data>> outcome;
    int calls = 0;
    network.client().fetch(query, [&](const auto& result) {
        ++calls;
        outcome = result;
    });
    EXPECT_TRUE(platform::RunLoop::main().runUntil([&] { return calls > 0; }, support::kWaitTimeoutSeconds))
        << query.operationName();
    platform::RunLoop::main().advance(0);
    EXPECT_EQ(calls, 1) << query.operationName();
    return outcome;
}

// The data of a successful fetch (the test fails when there is none).
template <class Query> typename Query::Data fetchData(orvo::GraphQLNetwork& network, const Query& query) {
    const auto outcome = fetch(network, query);
    if (!outcome || !outcome->isSuccess() || !outcome->result()->data) {
        ADD_FAILURE() << query.operationName() << " gave no data"
                      << (outcome && outcome->error() ? ": " + outcome->error()->detail : std::string());
        return typename Query::Data();
    }
    return *outcome->result()->data;
}

} // namespace graphql_test
