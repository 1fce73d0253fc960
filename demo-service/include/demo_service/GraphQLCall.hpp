#pragma once

#include "demo_service/RecordedRequest.hpp"

#include <boost/json/object.hpp>

#include <optional>
#include <string>

namespace demo_service {

// A GraphQL operation carried by a POST whose JSON body holds "query", "operationName" and
// "variables" (variables may be left out or null).
struct GraphQLCall {
    std::string query;
    std::string operationName;
    boost::json::object variables;

    // The call a request carries, or nothing when it is not a GraphQL POST.
    static std::optional<GraphQLCall> from(const RecordedRequest& request);
};

} // namespace demo_service
