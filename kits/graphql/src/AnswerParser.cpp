/*
 * Turns the outcome of an HTTP request into a result map or an error. A transport failure or a
 * status outside 200 to 299 becomes an error at once. Otherwise the body goes to the streaming
 * reader first, and only when that gives nothing is it parsed again from the start into a JSON
 * tree, read with the same table. Error lists and decode errors come from the tree path alone,
 * because the streaming reader stops at a non-null "errors" and reports no reason.
 */
#include "kits/graphql/AnswerParser.hpp"

#include "ParseArena.hpp"
#include "kits/graphql/AnswerStream.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <algorithm>

namespace kits::graphql {

namespace {

Error decodeError(std::string detail) {
    return Error{Error::Kind::decode, "The response could not be read.", std::move(detail), 0};
}

// The "errors" list: absent when the answer has none; each entry's "message" (empty without one).
std::optional<std::optional<std::vector<GraphQLError>>> readErrors(const boost::json::object& answer) {
    const auto* errors = answer.if_contains("errors");
    if (errors == nullptr || errors->is_null()) {
        // The outer optional tells whether "errors" was readable, the inner one whether there is a
        // list, so this is a success without errors while a bare nullopt is a failure.
        return std::optional<std::vector<GraphQLError>>{};
    }
    if (!errors->is_array()) {
        return std::nullopt;
    }
    std::vector<GraphQLError> list;
    for (const auto& entry : errors->get_array()) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto* message = entry.get_object().if_contains("message");
        list.push_back(
            {message != nullptr && message->is_string() ? std::string(message->get_string()) : ""});
    }
    return std::optional<std::vector<GraphQLError>>{std::move(list)};
}

} // namespace

FetchResult<ResultMap> parseAnswer(const http::Result& outcome, const Selections& rootSelections) {
    if (const http::Error* failure = outcome.error()) {
        return Error{Error::Kind::network, failure->localizedDescription, failure->detail, 0};
    }
    const http::Response& response = *outcome.response();
    if (response.statusCode < 200 || response.statusCode > 299) {
        // A body shorter than 200 bytes is quoted whole, as substr clamps the count.
        return Error{Error::Kind::status,
                     "The server answered with status " + std::to_string(response.statusCode) + ".",
                     response.body.substr(0, 200), response.statusCode};
    }
    return parseAnswerBody(response.body, rootSelections);
}

FetchResult<ResultMap> parseAnswerBody(std::string_view body, const Selections& rootSelections) {
    if (auto streamed = streamAnswerBody(body, rootSelections)) {
        return std::move(*streamed);
    }
    // Declared before the tree, so destroyed after it: the storage pointer made from its address
    // does not own it.
    ParseArena arena(body);
    boost::system::error_code parseError;
    const boost::json::value parsed = boost::json::parse(body, parseError, boost::json::storage_ptr(&arena));
    if (parseError || !parsed.is_object()) {
        return decodeError("the body is not a JSON object");
    }
    const auto& answer = parsed.get_object();
    auto errors = readErrors(answer);
    if (!errors) {
        return decodeError("\"errors\" is not a list of objects");
    }
    GraphQLResult<ResultMap> result{std::nullopt, std::move(*errors), ResultSource::server};
    const auto* data = answer.if_contains("data");
    // Absent or null data is still a result, and keeps the errors read above.
    if (data == nullptr || data->is_null()) {
        return result;
    }
    if (!data->is_object()) {
        return decodeError("\"data\" is not an object");
    }
    ReadOutcome read = readResponseObject(data->get_object(), rootSelections);
    if (!read.map) {
        return decodeError(read.error);
    }
    result.data = std::move(read.map);
    return result;
}

} // namespace kits::graphql
