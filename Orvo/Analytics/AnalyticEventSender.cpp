#include "Analytics/AnalyticEventSender.hpp"

#include "Analytics/EventValue.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+Date.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <cstdint>

namespace orvo {

namespace {

// The stored user's id as decimal text, "0" for a stored profile without its data block, none when
// nobody is signed in.
std::optional<std::string> storedUserId() {
    const auto profile = ProfileStore::read();
    if (!profile) {
        return std::nullopt;
    }
    return std::to_string(profile->data ? profile->data->id : 0);
}

// The current moment in the device's locale and time zone.
std::string localTimeNow(const char* dateFormat) {
    return platform::DateFormatter(dateFormat).string(platform::Date::now());
}

platform::ServiceParameters serviceParameters(const AnalyticParameters& parameters) {
    platform::ServiceParameters converted;
    for (const auto& [key, value] : parameters) {
        converted.insert_or_assign(key, value);
    }
    return converted;
}

} // namespace

std::string AnalyticEventSender::orNotAvailable(std::string_view value) {
    return value.empty() ? std::string(kNotAvailable) : std::string(value);
}

std::string AnalyticEventSender::usersId() {
    return storedUserId().value_or(deviceIdentifier());
}

std::string AnalyticEventSender::deviceId() {
    return deviceIdentifier();
}

std::string AnalyticEventSender::dateTime() {
    const double seconds = platform::Date::now().timeIntervalSince1970;
    return std::to_string(static_cast<std::int64_t>(seconds * 1000.0));
}

std::string AnalyticEventSender::userIdWithoutDeviceFallback() {
    return storedUserId().value_or("");
}

std::string AnalyticEventSender::clientId() {
    return platform::AnalyticsService::shared().appInstanceID().value_or(std::string(kNotAvailable));
}

std::string AnalyticEventSender::storyDateTime() {
    return currentDateString("dd/MM/yyyy'T'HH:mm:ss.SSSSZZZZZ");
}

std::string AnalyticEventSender::screenViewDateTime() {
    return localTimeNow("yyyy-MM-dd'T'HH:mm:ss.SSSZZZ");
}

void AnalyticEventSender::sendWithUser(const std::string& eventName, AnalyticParameters values) {
    for (auto& [key, value] : values) {
        value = orNotAvailable(value);
    }
    values.emplace_back("users_id", usersId());
    values.emplace_back("date_time", dateTime());
    send(eventName, values);
}

void AnalyticEventSender::sendShortVideo(const std::string& eventName, AnalyticParameters values) {
    values.insert(values.begin(), {{"users_id", usersId()}, {"device_id", deviceId()}, {"platform", "ios"}});
    values.emplace_back("date_time", dateTime());
    send(eventName, values);
}

void AnalyticEventSender::send(const std::string& eventName, const AnalyticParameters& parameters) {
    const auto converted = serviceParameters(parameters);
    platform::MarketingService::sharedInstance().logEvent(eventName, converted);
    platform::AnalyticsService::shared().logEvent(eventName, converted);
}

void AnalyticEventSender::sendToAnalyticsOnly(const std::string& eventName,
                                              const AnalyticParameters& parameters) {
    platform::AnalyticsService::shared().logEvent(eventName, serviceParameters(parameters));
}

} // namespace orvo
