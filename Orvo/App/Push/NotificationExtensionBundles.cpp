/*
 * Works out which App Group the push code uses and describes the two extensions, both given the
 * app's own group.
 */
#include "App/Push/NotificationExtensionBundles.hpp"

namespace orvo {

namespace {

// The marker may stand anywhere in the identifier, so text appended after it doesn't change the
// answer.
bool isTestFlavour(const std::string& identifier) {
    return identifier.find(".dev-orvo") != std::string::npos ||
           identifier.find(".rc-orvo") != std::string::npos;
}

} // namespace

std::string pushAppGroup(const platform::Bundle& bundle) {
    const char* key = isTestFlavour(bundle.identifier()) ? "pushAppGroupStaging" : "pushAppGroupProduction";
    // A missing setting gives an empty group name.
    return bundle.settingString(key).value_or(std::string());
}

std::vector<NotificationExtensionBundle> notificationExtensionBundles(const platform::Bundle& bundle) {
    std::vector<NotificationExtensionBundle> extensions;
    for (const char* name : {"PushServiceExtension", "PushContentExtension"}) {
        extensions.push_back({name, bundle.identifier() + "." + name, pushAppGroup(bundle)});
    }
    return extensions;
}

} // namespace orvo
