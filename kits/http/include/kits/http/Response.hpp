#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kits::http {

// An answer, whatever its status code.
struct Response {
    int statusCode = 0;
    // The final answer's headers as received (after redirects), names as the server wrote them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string url; // the address that answered, after redirects

    // The first value of a header, the name compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

} // namespace kits::http
