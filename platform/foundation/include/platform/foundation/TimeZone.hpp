#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Date.hpp"

namespace platform {

// A time zone of the tz database ("Asia/Jakarta", "UTC", "GMT+07:00").
class TimeZone {
public:
    // nullopt for an identifier that names no time zone.
    static std::optional<TimeZone> named(std::string_view identifier);
    static TimeZone utc();

    // The device's time zone; UTC until the host sets another.
    static TimeZone current();
    static void setCurrent(TimeZone timeZone);
    // Back to the device's default (UTC).
    static void resetCurrent();

    const std::string& identifier() const { return identifier_; }
    // The offset from UTC at that moment, daylight saving included.
    int secondsFromGMT(Date date) const;

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
};

} // namespace platform
