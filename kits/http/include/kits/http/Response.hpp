#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kits::http {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A redirect the transfer followed on its way to the final answer.
struct RedirectAnswer {
    int statusCode = 0;
    std::string url; // the address that gave it
    HeaderList headers;
};

// An answer, whatever its status code.
struct Response {
    int statusCode = 0;
    // The final answer's headers as received (after redirects), names as the server wrote them.
    HeaderList headers;
    std::string body;
    std::string url; // the address that answered, after redirects
    // The redirects followed before it, in order, each with its own headers (a cookie one of them
    // sets belongs to the address that gave it).
    std::vector<RedirectAnswer> redirects;

    // The first value of a header, the name compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

} // namespace kits::http
