#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/URL.hpp"

namespace platform {

// The parts of an address, to read one apart or to build one. Path, query items and fragment hold
// decoded text; url() encodes them, so text from outside never changes the address's shape.
struct URLComponents {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    std::optional<std::vector<URLQueryItem>> queryItems;
    std::optional<std::string> fragment;

    static std::optional<URLComponents> parse(std::string_view text);
    static URLComponents from(const URL& url);

    // The address of these parts: each path segment and the fragment percent-encoded, every query
    // name and value encoded with percentEncodeQueryValue. nullopt when the parts form no address
    // (an empty scheme, a host libcurl refuses or that would read back as another, a bad port).
    std::optional<URL> url() const;

    bool operator==(const URLComponents&) const = default;
};

} // namespace platform
