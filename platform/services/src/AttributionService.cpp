/*
 * Turns each attribution call into one entry of the inherited log and does nothing else with it.
 * Single settings go under the key "value", links and activity types go in the entry's name, and
 * absent optional arguments are left out of the parameters.
 */
#include "platform/services/AttributionService.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

AttributionService& AttributionService::sharedTracker() {
    static AttributionService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void AttributionService::setAppsFlyerDevKey(const std::string& key) {
    // The recorded method is "setDevKey", not this function's name, so a lookup with calls() must
    // use that text.
    record({"setDevKey", "", {{"value", key}}});
}

void AttributionService::setAppleAppID(const std::string& appID) {
    record({"setAppleAppID", "", {{"value", appID}}});
}

void AttributionService::setIsDebug(bool debug) {
    record({"setIsDebug", "", {{"value", debug}}});
}

void AttributionService::trackAppLaunch() {
    record({"trackAppLaunch", "", {}});
}

void AttributionService::handleOpenUrl(const std::string& url,
                                       const std::map<std::string, std::string>& options) {
    ServiceParameters parameters;
    for (const auto& [key, value] : options) {
        // The option keys become parameter names unchanged. They come from a map and are unique,
        // so emplace drops none.
        parameters.emplace(key, value);
    }
    record({"handleOpenUrl", url, std::move(parameters)});
}

void AttributionService::handleOpenURL(const std::string& url,
                                       const std::optional<std::string>& sourceApplication,
                                       const std::optional<std::string>& annotation) {
    ServiceParameters parameters;
    if (sourceApplication) {
        parameters.emplace("source_application", *sourceApplication);
    }
    if (annotation) {
        parameters.emplace("annotation", *annotation);
    }
    // A method text of its own keeps these entries apart from those of handleOpenUrl, whose name
    // differs only in case.
    record({"handleOpenURLWithSource", url, std::move(parameters)});
}

void AttributionService::continueUserActivity(const std::string& activityType,
                                              const std::optional<std::string>& webpageURL) {
    ServiceParameters parameters;
    if (webpageURL) {
        parameters.emplace("webpage_url", *webpageURL);
    }
    record({"continueUserActivity", activityType, std::move(parameters)});
}

} // namespace platform
