#pragma once

#include "platform/services/ServiceRecorder.hpp"
#include "platform/services/UNNotificationCategory.hpp"

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

namespace platform {

// Stand-in for the outside push and marketing service: it records every call instead of sending it.
// Started, it does what the push SDK does on the phone: registers its notification category (the
// one the app's content extension claims) with the notification centre and registers the app for
// remote notifications; the device token comes back through the app (setDeviceToken).
//
// Recorded calls (method, name, parameters):
//   "start"            ""          {"app_id": text, "app_group": text}
//   "logEvent"         event name  the event's parameters
//   "setUserId", "setName", "setEmail", "setCity"
//                      ""          {"value": text}
//   "setDayOfBirth", "setMonthOfBirth", "setYearOfBirth"
//                      ""          {"value": number}
//   "setDeviceToken"   ""          {"value": the token as lower-case hex text}
//   "didReceiveRemoteNotification", "willPresentNotification", "didReceiveNotificationResponse"
//                      ""          {"payload": the notification's payload as JSON text}
class MarketingService : public ServiceRecorder {
public:
    static MarketingService& sharedInstance();

    // The category of the SDK's rich notifications and its buttons.
    static constexpr const char* richCategory = "orvo-push-rich";
    static UNNotificationCategory notificationCategory();

    void start(const std::string& appId, const std::string& appGroup);
    void logEvent(const std::string& name, const ServiceParameters& parameters);

    void setUserId(const std::string& userId);
    void setName(const std::string& name);
    void setEmail(const std::string& email);
    void setCity(const std::string& city);
    void setDayOfBirth(std::int64_t day);
    void setMonthOfBirth(std::int64_t month);
    void setYearOfBirth(std::int64_t year);

    void setDeviceToken(const std::string& tokenBytes);
    // The notification callbacks the app forwards.
    void didReceiveRemoteNotification(const boost::json::object& payload);
    void willPresentNotification(const boost::json::object& payload);
    void didReceiveNotificationResponse(const boost::json::object& payload);

    void reset() { clearCalls(); }

private:
    MarketingService() = default;
    void setAttribute(const char* method, ServiceValue value);
};

} // namespace platform
