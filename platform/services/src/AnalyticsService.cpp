/*
 * Records analytics calls in the inherited log and keeps a configured flag and an installation
 * identifier beside it. The flag and identifier are guarded by stateMutex_, which is released
 * before the log is touched. An optional value that is absent becomes a missing parameter, so the
 * log tells it apart from an empty text.
 */
#include "platform/services/AnalyticsService.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UUID.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// The service's installation identifiers are 32 lower-case hexadecimal digits.
std::string newInstanceIdentifier() {
    // A UUID's text has 36 characters, four of them hyphens; erasing those leaves the 32 digits,
    // which are then lower-cased.
    std::string text = UUID::random().uuidString();
    std::erase(text, '-');
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

AnalyticsService& AnalyticsService::shared() {
    static AnalyticsService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void AnalyticsService::configure() {
    {
        std::lock_guard lock(stateMutex_);
        configured_ = true;
        // An identifier that is already there is kept, so configuring twice, or after
        // setAppInstanceID(), does not change it.
        if (!appInstanceID_) {
            appInstanceID_ = newInstanceIdentifier();
        }
    }
    record({"configure", "", {}});
}

bool AnalyticsService::isConfigured() const {
    std::lock_guard lock(stateMutex_);
    return configured_;
}

void AnalyticsService::logEvent(const std::string& name, const ServiceParameters& parameters) {
    record({"logEvent", name, parameters});
}

void AnalyticsService::setUserProperty(const std::optional<std::string>& value, const std::string& name) {
    ServiceParameters parameters;
    // Without a value the call is still recorded, with empty parameters.
    if (value) {
        parameters.emplace("value", *value);
    }
    record({"setUserProperty", name, std::move(parameters)});
}

void AnalyticsService::setUserID(const std::optional<std::string>& userID) {
    ServiceParameters parameters;
    if (userID) {
        parameters.emplace("value", *userID);
    }
    record({"setUserID", "", std::move(parameters)});
}

void AnalyticsService::setScreenName(const std::string& screenName,
                                     const std::optional<std::string>& screenClass) {
    ServiceParameters parameters;
    if (screenClass) {
        parameters.emplace("screen_class", *screenClass);
    }
    record({"setScreenName", screenName, std::move(parameters)});
}

std::optional<std::string> AnalyticsService::appInstanceID() const {
    std::lock_guard lock(stateMutex_);
    return appInstanceID_;
}

void AnalyticsService::setAppInstanceID(std::optional<std::string> identifier) {
    std::lock_guard lock(stateMutex_);
    // Storing none makes the next configure() create a new identifier.
    appInstanceID_ = std::move(identifier);
}

void AnalyticsService::reset() {
    {
        std::lock_guard lock(stateMutex_);
        configured_ = false;
        appInstanceID_.reset();
    }
    // This empties only this service's own log; its entries in the shared journal stay until
    // clearJournal().
    clearCalls();
}

} // namespace platform
