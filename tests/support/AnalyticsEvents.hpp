#pragma once

#include "platform/services/AnalyticsService.hpp"

#include <string>
#include <vector>

namespace support {

// Whether the screen names the analytics recorder was given are listed among the events.
enum class ScreenNames { left, listed };

// The names of the analytics events logged so far, in order; with ScreenNames::listed a screen
// name set in between is listed as "screen <name>".
inline std::vector<std::string> loggedEvents(ScreenNames screens = ScreenNames::left) {
    std::vector<std::string> names;
    for (const auto& call : platform::AnalyticsService::shared().calls()) {
        if (call.method == "logEvent") {
            names.push_back(call.name);
        } else if (screens == ScreenNames::listed && call.method == "setScreenName") {
            names.push_back("screen " + call.name);
        }
    }
    return names;
}

} // namespace support
