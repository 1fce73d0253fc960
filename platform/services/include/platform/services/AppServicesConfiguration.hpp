#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The options of the app-services SDK, read from the service file shipped in the app's bundle
// (a JSON object with at least "GOOGLE_APP_ID" and "GCM_SENDER_ID" as texts; "PROJECT_ID" is
// optional).
struct AppServicesOptions {
    std::string googleAppID;
    std::string gcmSenderID;
    std::optional<std::string> projectID;

    // Nothing when the file cannot be read, is not a JSON object or lacks a required entry.
    static std::optional<AppServicesOptions> fromFile(const std::filesystem::path& file);
};

// Stand-in for the app-services SDK's application object: configuring records the options and
// turns on the SDK's analytics (AnalyticsService).
//
// Recorded calls (method, name, parameters):
//   "configure"  ""  {"google_app_id": text, "gcm_sender_id": text, "project_id": text (when set)}
class AppServicesConfiguration : public ServiceRecorder {
public:
    static AppServicesConfiguration& shared();

    void configure(const AppServicesOptions& options);
    bool isConfigured() const;

    void reset();

private:
    AppServicesConfiguration() = default;
    mutable std::mutex stateMutex_;
    bool configured_ = false;
};

} // namespace platform
