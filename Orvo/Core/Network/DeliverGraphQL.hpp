#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "kits/graphql/Client.hpp"
#include "kits/graphql/FetchResult.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvo {

// A GraphQL answer that carried data: the query's data and the server's errors beside it (empty
// when it sent none).
template <class Data> struct GraphQLAnswer {
    Data data;
    std::vector<kits::graphql::GraphQLError> errors;

    bool hasErrors() const { return !errors.empty(); }
};

// The text of a fetch that had no client to go through.
inline constexpr const char* kGraphQLRefused = "Server in problem";

// A GraphQL fetch's answer read once: a transport or client error gives its description, an
// answer without data gives "Internal Error", any other answer is its data with its errors.
template <class Data>
ApiOutcome<GraphQLAnswer<Data>> readGraphQLAnswer(const kits::graphql::FetchResult<Data>& result) {
    if (const auto* error = result.error()) {
        return ApiFailure{ApiFailure::Kind::network, error->localizedDescription};
    }
    const auto& answer = *result.result();
    if (!answer.data) {
        return ApiFailure{ApiFailure::Kind::decode, kInternalError};
    }
    return GraphQLAnswer<Data>{*answer.data,
                               answer.errors.value_or(std::vector<kits::graphql::GraphQLError>{})};
}

namespace detail {

template <class Data, class Holder, class Method, class... Bound>
void handGraphQLOutcome(const Holder& output, Method answered, ApiOutcome<GraphQLAnswer<Data>> outcome,
                        const Bound&... bound) {
    auto target = lockOutput(output);
    if (!target) {
        return;
    }
    static_assert(
        std::is_invocable_v<Method, decltype(*target), const Bound&..., ApiOutcome<GraphQLAnswer<Data>>>,
        "the output's method takes the bound values, then ApiOutcome<GraphQLAnswer<Data>>");
    std::invoke(answered, *target, bound..., std::move(outcome));
}

} // namespace detail

// The completion of a GraphQL fetch, as `deliver` is of a REST request: the answer is read once
// (readGraphQLAnswer) and handed to `answered` on the output, held weakly, when it is still there.
// `answered` is a member pointer of the output or a function taking the output first.
template <class Data, class Holder, class Method, class... Bound>
kits::graphql::Client::Handler<Data> deliverGraphQL(Holder output, Method answered, Bound... bound) {
    return [output = std::move(output), answered, bound...](const kits::graphql::FetchResult<Data>& result) {
        detail::handGraphQLOutcome<Data>(output, answered, readGraphQLAnswer(result), bound...);
    };
}

// Sends `query` through `client` (its default cache policy) and delivers its answer. Without a
// client nothing is sent: the output hears "Server in problem" from the main run loop, after this
// call has returned.
//
//     fetchGraphQL(lineupGraphQLClient(), graphql::StoryQuery{}, output, &Interactor::storiesAnswered);
template <class Query, class Holder, class Method, class... Bound>
void fetchGraphQL(kits::graphql::Client* client, const Query& query, Holder output, Method answered,
                  Bound... bound) {
    using Data = typename Query::Data;
    if (client == nullptr) {
        platform::RunLoop::main().async([output = std::move(output), answered, bound...] {
            detail::handGraphQLOutcome<Data>(
                output, answered, ApiFailure{ApiFailure::Kind::refused, kGraphQLRefused}, bound...);
        });
        return;
    }
    client->fetch(query, deliverGraphQL<Data>(std::move(output), answered, std::move(bound)...));
}

} // namespace orvo
