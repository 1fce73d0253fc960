#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kits::graphql {

// One entry of a response's "errors" list.
struct GraphQLError {
    std::string message;
    bool operator==(const GraphQLError&) const = default;
};

enum class ResultSource { cache, server };

// A successful fetch: the query's data (absent when the server's errors left none), the server's
// errors (absent when it sent none), and where the result came from.
template <class Data> struct GraphQLResult {
    std::optional<Data> data;
    std::optional<std::vector<GraphQLError>> errors;
    ResultSource source = ResultSource::server;
};

// Why a fetch failed.
struct Error {
    enum class Kind {
        network, // the request did not get an answer (the HTTP layer's description)
        status,  // the answer's status code was not 2xx
        decode,  // the body was not a GraphQL response, or an object lacked its __typename
    };
    Kind kind = Kind::network;
    std::string localizedDescription; // the text a screen shows
    std::string detail;               // what went wrong, for diagnostics
    int statusCode = 0;               // status errors only
};

// The outcome of one fetch: a result or an error.
template <class Data> class FetchResult {
public:
    FetchResult(GraphQLResult<Data> result) : value_(std::move(result)) {}
    FetchResult(Error error) : value_(std::move(error)) {}

    bool isSuccess() const { return std::holds_alternative<GraphQLResult<Data>>(value_); }
    const GraphQLResult<Data>* result() const { return std::get_if<GraphQLResult<Data>>(&value_); }
    const Error* error() const { return std::get_if<Error>(&value_); }

private:
    std::variant<GraphQLResult<Data>, Error> value_;
};

} // namespace kits::graphql
