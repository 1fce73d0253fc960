#pragma once

#include "demo_service/GraphQLCall.hpp"
#include "demo_service/RecordedRequest.hpp"

#include <boost/json/object.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace demo_service {

// Which requests a route answers.
//
// REST: `method` and `path` (exact, as sent; a path segment "*" matches any one segment), plus
// optionally `host` (compared without port, case-insensitively) and `query` (each item must be
// present with this decoded value; other items are ignored).
// GraphQL: `operationName` set; the request must carry a GraphQL call of that name, and each entry
// of `variables` must be present with an equal value. `method` and `path` are optional here (empty:
// any POST to any path).
struct RequestPattern {
    std::string method;
    std::string path;
    std::optional<std::string> host;
    std::map<std::string, std::string> query;
    std::optional<std::string> operationName;
    boost::json::object variables;

    static RequestPattern rest(std::string method, std::string path);
    static RequestPattern graphQL(std::string operationName);

    bool matches(const RecordedRequest& request, const std::optional<GraphQLCall>& call) const;

    // Orders overlapping patterns: more conditions first, then fewer "*" segments.
    std::pair<int, int> specificity() const;
    // "GET /api/v1/visitor?platform=ios" or "graphql HomeLineups", for diagnostics.
    std::string describe() const;

    bool operator==(const RequestPattern&) const = default;
};

} // namespace demo_service
