#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvo {

// An event's parameters, text keys to text values, in the order they are built. The services treat
// them as an unordered dictionary; the order only helps reading.
using AnalyticParameters = std::vector<std::pair<std::string, std::string>>;

// What every analytics event shares: the common values (who, on which device, when), the "N/A"
// fallback, and the sending itself. Nothing is kept between events: the stored profile, the clock
// and the analytics service's installation id are read again for each one.
class AnalyticEventSender {
protected:
    AnalyticEventSender() = default;
    ~AnalyticEventSender() = default;

    // "N/A" in place of empty text; any other text, blanks included, unchanged.
    static std::string orNotAvailable(std::string_view value);

    // "users_id": the stored profile's user id ("0" when it has no data block), or the device
    // identifier when no profile is stored.
    static std::string usersId();
    // "device_id".
    static std::string deviceId();
    // "date_time": the moment of the call in whole milliseconds since 1970 (fraction dropped).
    static std::string dateTime();

    // "user_id" of the story-content and screen-view events: as usersId(), but empty text when no
    // profile is stored.
    static std::string userIdWithoutDeviceFallback();
    // "client_id": the analytics service's installation id, or "N/A".
    static std::string clientId();
    // "date_time" of the story-content events: the local time as "dd/MM/yyyy'T'HH:mm:ss.SSSSZZZZZ".
    static std::string storyDateTime();
    // "date_time" of the screen views: the local time as "yyyy-MM-dd'T'HH:mm:ss.SSSZZZ" in the
    // device's locale.
    static std::string screenViewDateTime();

    // The shape most events build: the caller's values, each empty one as "N/A", with "users_id"
    // and "date_time"; sent as send() does.
    static void sendWithUser(const std::string& eventName, AnalyticParameters values);

    // The short-video shape: "users_id", "device_id", "platform" = "ios", the caller's values as
    // they come, and "date_time"; sent as send() does.
    static void sendShortVideo(const std::string& eventName, AnalyticParameters values);

    // Sends one event to the push and marketing service, then the same to the analytics service.
    static void send(const std::string& eventName, const AnalyticParameters& parameters);
    // Sends one event to the analytics service alone.
    static void sendToAnalyticsOnly(const std::string& eventName, const AnalyticParameters& parameters);
};

} // namespace orvo
