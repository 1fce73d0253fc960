#pragma once

#include "kits/http/Response.hpp"

#include <string>

namespace orvo {

// An answer taken as it came, for a call whose reply is only logged: its HTTP status code and its
// body, nothing decoded.
struct RawAnswer {
    int statusCode = 0;
    std::string body;

    static RawAnswer of(const kits::http::Response& response) { return {response.statusCode, response.body}; }

    bool operator==(const RawAnswer&) const = default;
};

} // namespace orvo
