/*
 * Extracts a GraphQL call from a recorded POST whose body is a JSON object with string "query" and
 * "operationName" keys, and gives nothing for other requests.
 */
#include "demo_service/GraphQLCall.hpp"

#include <boost/json/parse.hpp>

namespace demo_service {

std::optional<GraphQLCall> GraphQLCall::from(const RecordedRequest& request) {
    if (request.method != "POST") {
        return std::nullopt;
    }
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(request.body, error);
    // if_object gives null for valid JSON of another kind, so a batch sent as a list is not taken
    // as a call.
    const boost::json::object* body = error ? nullptr : parsed.if_object();
    if (body == nullptr) {
        return std::nullopt;
    }
    const boost::json::value* query = body->if_contains("query");
    const boost::json::value* name = body->if_contains("operationName");
    const boost::json::value* variables = body->if_contains("variables");
    if (query == nullptr || !query->is_string() || name == nullptr || !name->is_string()) {
        return std::nullopt;
    }
    GraphQLCall call{std::string(query->get_string()), std::string(name->get_string()), {}};
    // Absent and null variables both leave the empty object; a list or a string rejects the call.
    if (variables != nullptr && variables->is_object()) {
        call.variables = variables->get_object();
    } else if (variables != nullptr && !variables->is_null()) {
        return std::nullopt;
    }
    return call;
}

} // namespace demo_service
