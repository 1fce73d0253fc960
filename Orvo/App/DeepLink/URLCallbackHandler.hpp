#pragma once

#include "platform/foundation/URL.hpp"

#include <string>

namespace orvo {

// Where links of the app's own scheme enter: an opened URL and the launch notification's
// "deepLink". Every path calls handleURL and, only when it accepted the link, routeStoredURL.
class URLCallbackHandler {
public:
    // Accepts a link with a non-empty host whose scheme is the environment's deep-link scheme and
    // keeps it as the link waiting to be routed (replacing an earlier one). False stores nothing.
    static bool handleURL(const platform::URL& url);
    // Routes the waiting link and clears it; false when none was waiting.
    static bool routeStoredURL();

    // The deep-link scheme of a bundle identifier: "rc-orvoplus" for development and staging
    // builds, "orvoplus" for production.
    static std::string deepLinkScheme(const std::string& bundleIdentifier);
};

} // namespace orvo
