/*
 * Records marketing calls and, on start, sets up notifications by registering a category and
 * asking the application for remote notifications. User attributes all pass through
 * setAttribute(), which is given the method text to record. Notification payloads are logged as
 * serialized JSON text.
 */
#include "platform/services/MarketingService.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <boost/json/serialize.hpp>

namespace platform {

namespace {

// Writes two digits for each byte, the high half first, so the bytes 0x0a 0xff become "0aff". The
// loop goes by the string's size, so zero bytes inside a token are kept.
std::string hexText(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: as a signed char, 0xff would be -1 and the shift would give a
    // negative index into digits.
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

} // namespace

MarketingService& MarketingService::sharedInstance() {
    static MarketingService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

UNNotificationCategory MarketingService::notificationCategory() {
    // "open" brings the app to the front, while "dismiss" has no option bits set.
    return {richCategory, {{"open", "Open", actionOptionForeground}, {"dismiss", "Dismiss", 0}}};
}

void MarketingService::start(const std::string& appId, const std::string& appGroup) {
    record({"start", "", {{"app_id", appId}, {"app_group", appGroup}}});
    // This replaces the whole set, so categories registered before start() are lost. Code that
    // registers others later must include this one again.
    UserNotificationCenter::current().setNotificationCategories({notificationCategory()});
    UIApplication::shared().registerForRemoteNotifications();
}

void MarketingService::logEvent(const std::string& name, const ServiceParameters& parameters) {
    record({"logEvent", name, parameters});
}

void MarketingService::setUserId(const std::string& userId) {
    setAttribute("setUserId", userId);
}
void MarketingService::setName(const std::string& name) {
    setAttribute("setName", name);
}
void MarketingService::setEmail(const std::string& email) {
    setAttribute("setEmail", email);
}
void MarketingService::setCity(const std::string& city) {
    setAttribute("setCity", city);
}
void MarketingService::setDayOfBirth(std::int64_t day) {
    setAttribute("setDayOfBirth", day);
}
void MarketingService::setMonthOfBirth(std::int64_t month) {
    setAttribute("setMonthOfBirth", month);
}
void MarketingService::setYearOfBirth(std::int64_t year) {
    setAttribute("setYearOfBirth", year);
}

void MarketingService::setDeviceToken(const std::string& tokenBytes) {
    // The log holds the hexadecimal text, not the raw bytes passed in.
    setAttribute("setDeviceToken", hexText(tokenBytes));
}

void MarketingService::didReceiveRemoteNotification(const boost::json::object& payload) {
    // A parameter value can be text, a number or a flag, so the JSON object has to be turned into
    // text first.
    record({"didReceiveRemoteNotification", "", {{"payload", boost::json::serialize(payload)}}});
}

void MarketingService::willPresentNotification(const boost::json::object& payload) {
    record({"willPresentNotification", "", {{"payload", boost::json::serialize(payload)}}});
}

void MarketingService::didReceiveNotificationResponse(const boost::json::object& payload) {
    record({"didReceiveNotificationResponse", "", {{"payload", boost::json::serialize(payload)}}});
}

// The method text is what calls() searches for, so changing it in a setter changes what lookups
// find.
void MarketingService::setAttribute(const char* method, ServiceValue value) {
    record({method, "", {{"value", std::move(value)}}});
}

} // namespace platform
