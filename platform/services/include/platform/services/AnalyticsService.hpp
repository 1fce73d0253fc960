#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <optional>
#include <string>

namespace platform {

// Stand-in for the outside app-analytics service: it records every call instead of sending it.
//
// Recorded calls (method, name, parameters):
//   "configure"       ""            {}
//   "logEvent"        event name    the event's parameters
//   "setUserProperty" property name {"value": text} (no "value" when cleared)
//   "setUserID"       ""            {"value": text} (no "value" when cleared)
//   "setScreenName"   screen name   {"screen_class": text} (when given)
class AnalyticsService : public ServiceRecorder {
public:
    static AnalyticsService& shared();

    void configure();
    bool isConfigured() const;

    void logEvent(const std::string& name, const ServiceParameters& parameters);
    void setUserProperty(const std::optional<std::string>& value, const std::string& name);
    void setUserID(const std::optional<std::string>& userID);
    void setScreenName(const std::string& screenName, const std::optional<std::string>& screenClass);

    // The installation's identifier as the service reports it; none until the service is
    // configured (or while a test says so).
    std::optional<std::string> appInstanceID() const;
    void setAppInstanceID(std::optional<std::string> identifier);

    // Back to a fresh installation: not configured, no identifier, empty log.
    void reset();

private:
    AnalyticsService() = default;

    mutable std::mutex stateMutex_;
    bool configured_ = false;
    std::optional<std::string> appInstanceID_;
};

} // namespace platform
