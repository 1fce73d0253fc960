/*
 * Reads the app's service options from a JSON file and starts the services with them. fromFile()
 * gives either complete options or nothing, and configure() takes such options, records them and
 * passes the start on to AnalyticsService.
 */
#include "platform/services/AppServicesConfiguration.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/services/AnalyticsService.hpp"

#include <boost/json/parse.hpp>

#include <fstream>
#include <sstream>

namespace platform {

namespace {

// A missing key and a value that is not a string both count as absent: the number 123 gives none,
// the string "123" gives its text.
std::optional<std::string> textEntry(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return std::string(value->get_string());
}

} // namespace

std::optional<AppServicesOptions> AppServicesOptions::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    // With the error code argument, malformed text is reported through error instead of an
    // exception, so it ends in none like an unreadable file.
    boost::json::value parsed = boost::json::parse(text.str(), error);
    if (error || !parsed.is_object()) {
        return std::nullopt;
    }
    const boost::json::object& object = parsed.get_object();
    auto appID = textEntry(object, "GOOGLE_APP_ID");
    auto senderID = textEntry(object, "GCM_SENDER_ID");
    // Both identifiers are required, while PROJECT_ID may be absent and is then left out of the
    // record.
    if (!appID || !senderID) {
        return std::nullopt;
    }
    return AppServicesOptions{*appID, *senderID, textEntry(object, "PROJECT_ID")};
}

AppServicesConfiguration& AppServicesConfiguration::shared() {
    static AppServicesConfiguration instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void AppServicesConfiguration::configure(const AppServicesOptions& options) {
    {
        std::lock_guard lock(stateMutex_);
        configured_ = true;
    }
    ServiceParameters parameters{{"google_app_id", options.googleAppID},
                                 {"gcm_sender_id", options.gcmSenderID}};
    if (options.projectID) {
        parameters.emplace("project_id", *options.projectID);
    }
    record({"configure", "", std::move(parameters)});
    // Coming last, this puts the analytics "configure" after this service's own in the shared
    // journal.
    AnalyticsService::shared().configure();
}

bool AppServicesConfiguration::isConfigured() const {
    std::lock_guard lock(stateMutex_);
    return configured_;
}

void AppServicesConfiguration::reset() {
    {
        std::lock_guard lock(stateMutex_);
        configured_ = false;
    }
    clearCalls();
}

} // namespace platform
