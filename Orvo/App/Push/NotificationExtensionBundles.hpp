#pragma once

#include "platform/foundation/Bundle.hpp"

#include <string>
#include <vector>

namespace orvo {

// One of the app's two notification extensions as it ships inside the app's bundle.
struct NotificationExtensionBundle {
    std::string name;             // "PushServiceExtension" or "PushContentExtension"
    std::string bundleIdentifier; // the app's identifier, a dot and the name
    std::string appGroup;         // the App Group it shares with the app

    bool operator==(const NotificationExtensionBundle&) const = default;
};

// The App Group the push SDK works in: the staging group for development and staging builds
// (".dev-orvo", ".rc-orvo"), the production group otherwise (settings "pushAppGroupStaging" and
// "pushAppGroupProduction"). The launch hands it to the SDK; the extensions carry the same.
std::string pushAppGroup(const platform::Bundle& bundle);

// The service extension, then the content extension, of the app with this bundle.
std::vector<NotificationExtensionBundle> notificationExtensionBundles(const platform::Bundle& bundle);

} // namespace orvo
