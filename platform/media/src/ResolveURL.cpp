/*
 * Resolves a media reference against its base and checks the scheme afterwards, so an absolute
 * reference cannot bring in another scheme unnoticed.
 */
#include "ResolveURL.hpp"

namespace platform::media_detail {

std::optional<URL> resolveMediaURL(const URL& base, std::string_view reference) {
    if (reference.empty()) {
        return std::nullopt;
    }
    std::optional<URL> resolved = base.resolving(reference);
    if (!resolved || (resolved->scheme() != "http" && resolved->scheme() != "https")) {
        return std::nullopt;
    }
    return resolved;
}

} // namespace platform::media_detail
