#pragma once

#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The start of a live programme as the service gives it: a day ("yyyy-MM-dd") and a time
// ("HH:mm"), both in the service's zone (Asia/Jakarta, which the cards name "WIB").
namespace live_schedule {

platform::TimeZone serviceTimeZone();

// The instant of that day and time in the service's zone; none when either text does not split
// into numbers (three at "-", two at ":") or names no date.
std::optional<platform::Date> startDate(const std::string& day, const std::string& time);

// The same for many starts (a row of cards): its formatter is set up once.
class StartDates {
public:
    StartDates();
    std::optional<platform::Date> operator()(const std::string& day, const std::string& time) const;

private:
    platform::DateFormatter formatter_;
};

// A live event's start (seconds since 1970) as the day and time the cards show, in the
// service's zone. One StartTexts serves many starts (a page of events): its formatter is set up once.
struct DayAndTime {
    std::string day;
    std::string time;
};
class StartTexts {
public:
    StartTexts();
    DayAndTime operator()(std::int64_t secondsSince1970) const;

private:
    platform::DateFormatter formatter_;
};

// What is left until the start: whole days, hours, minutes and seconds from now (cut to whole
// seconds) in the service's zone; negative parts once the start has passed.
struct TimeLeft {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
TimeLeft timeLeft(platform::Date now, platform::Date start);

// A number as the countdown writes it: "0" put before a single character ("7" → "07").
std::string padded(int value);

} // namespace live_schedule

} // namespace orvo
