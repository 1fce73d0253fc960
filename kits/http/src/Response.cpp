/*
 * Finds a response header whatever its letter case; the first match wins, returned as a copy.
 */
#include "kits/http/Response.hpp"

#include "CaseInsensitive.hpp"

namespace kits::http {

std::optional<std::string> Response::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

} // namespace kits::http
