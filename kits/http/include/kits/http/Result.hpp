#pragma once

#include "kits/http/Error.hpp"
#include "kits/http/Response.hpp"

#include <utility>
#include <variant>

namespace kits::http {

// The outcome of one request: an answer (any status code) or a failure.
class Result {
public:
    Result(Response response) : value_(std::move(response)) {}
    Result(Error error) : value_(std::move(error)) {}

    bool isSuccess() const { return std::holds_alternative<Response>(value_); }
    const Response* response() const { return std::get_if<Response>(&value_); }
    const Error* error() const { return std::get_if<Error>(&value_); }

private:
    std::variant<Response, Error> value_;
};

} // namespace kits::http
