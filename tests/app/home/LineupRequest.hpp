#pragma once

#include "GraphQL/GraphQLNetwork.hpp"
#include "support/ScriptedTransport.hpp"

#include "platform/foundation/Bundle.hpp"

#include <boost/json.hpp>

#include <cstdint>
#include <string>

namespace orvo::testing {

// The lineup query `Query` for page `page` of lineup `lineupId` as the GraphQL client posts it to
// the bundle's endpoint: the document, the operation's name and the variables in their order.
template <class Query> support::ScriptedRequest lineupRequest(std::int64_t lineupId, std::int64_t page) {
    const Query query(page, lineupId);
    kits::http::Request sent;
    sent.method = kits::http::Method::POST;
    sent.url = GraphQLNetwork::endpointURL(platform::Bundle::main()).value_or("");
    sent.body = R"({"query":)" + boost::json::serialize(boost::json::string(query.queryDocument())) +
                R"(,"operationName":")" + std::string(query.operationName()) + R"(","variables":{"page":)" +
                std::to_string(page) + R"(,"lineup_id":)" + std::to_string(lineupId) + "}}";
    return support::ScriptedRequest::of(sent);
}

} // namespace orvo::testing
