#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <map>
#include <optional>
#include <string>

namespace platform {

// Stand-in for the install-attribution SDK: it records its configuration and what the app reports
// (launches, opened addresses, continued activities) instead of sending it.
//
// Recorded calls (method, name, parameters):
//   "setDevKey"             ""            {"value": text}
//   "setAppleAppID"         ""            {"value": text}
//   "setIsDebug"            ""            {"value": flag}
//   "trackAppLaunch"        ""            {}
//   "handleOpenUrl"         the address   the options, each as text
//   "handleOpenURLWithSource" the address {"source_application": text (when given),
//                                          "annotation": text (when given)}
//   "continueUserActivity"  activity type {"webpage_url": text (when the activity has one)}
class AttributionService : public ServiceRecorder {
public:
    static AttributionService& sharedTracker();

    void setAppsFlyerDevKey(const std::string& key);
    void setAppleAppID(const std::string& appID);
    void setIsDebug(bool debug);
    void trackAppLaunch();
    void handleOpenUrl(const std::string& url, const std::map<std::string, std::string>& options);
    void handleOpenURL(const std::string& url, const std::optional<std::string>& sourceApplication,
                       const std::optional<std::string>& annotation);
    void continueUserActivity(const std::string& activityType, const std::optional<std::string>& webpageURL);

    void reset() { clearCalls(); }

private:
    AttributionService() = default;
};

} // namespace platform
