#pragma once

#include <string>
#include <vector>

namespace platform {

// How the system treats a notification action's button (bit set, the phone's values).
enum UNNotificationActionOptions : unsigned {
    actionOptionAuthenticationRequired = 1,
    actionOptionDestructive = 2,
    actionOptionForeground = 4,
};

// A button of an expanded notification.
struct UNNotificationAction {
    std::string identifier;
    std::string title;
    unsigned options = 0;
    bool operator==(const UNNotificationAction&) const = default;
};

// A kind of notification the app registers: a payload names it in "aps"'s "category", which
// decides its buttons and which content extension (if any) draws it expanded.
struct UNNotificationCategory {
    std::string identifier;
    std::vector<UNNotificationAction> actions;
    bool operator==(const UNNotificationCategory&) const = default;
};

} // namespace platform
