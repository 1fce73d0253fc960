#pragma once

#include "GraphQL/GraphQLNetwork.hpp"
#include "support/ScriptedTransport.hpp"

#include "platform/foundation/Bundle.hpp"

#include <boost/json.hpp>

#include <cstdint>
#include <string>

namespace orvo::testing {

// The GraphQL operation `query` as the client posts it to the bundle's endpoint: the document, the
// operation's name and `variablesJson`, the variables as sent (in their order).
template <class Query>
support::ScriptedRequest graphQLRequest(const Query& query, const std::string& variablesJson) {
    kits::http::Request sent;
    sent.method = kits::http::Method::POST;
    sent.url = GraphQLNetwork::endpointURL(platform::Bundle::main()).value_or("");
    sent.body = R"({"query":)" + boost::json::serialize(boost::json::string(query.queryDocument())) +
                R"(,"operationName":")" + std::string(query.operationName()) + R"(","variables":)" +
                variablesJson + "}";
    return support::ScriptedRequest::of(sent);
}

// The lineup query `Query` for page `page` of lineup `lineupId`.
template <class Query> support::ScriptedRequest lineupRequest(std::int64_t lineupId, std::int64_t page) {
    return graphQLRequest(Query(page, lineupId), R"({"page":)" + std::to_string(page) + R"(,"lineup_id":)" +
                                                     std::to_string(lineupId) + "}");
}

} // namespace orvo::testing
