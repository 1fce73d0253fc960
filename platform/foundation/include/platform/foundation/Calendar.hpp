#pragma once

#include <initializer_list>
#include <optional>

#include "platform/foundation/Date.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace platform {

enum class CalendarUnit { year, month, weekOfYear, day, hour, minute, second };

struct DateComponents {
    std::optional<int> year;
    std::optional<int> month; // 1 to 12
    std::optional<int> weekOfYear;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<int> weekday; // 1 = Sunday ... 7 = Saturday

    std::optional<int> value(CalendarUnit unit) const;

    bool operator==(const DateComponents&) const = default;
};

// Calendar arithmetic in a time zone, over ICU: the locale's calendar (Gregorian for the app's
// locales). Calendar::current() uses the device's time zone and locale.
class Calendar {
public:
    Calendar(TimeZone timeZone, Locale locale);
    static Calendar current();

    const TimeZone& timeZone() const { return timeZone_; }

    // Year, month, day, hour, minute, second and weekday of the date in the calendar's time zone.
    DateComponents components(Date date) const;

    // The difference from `from` to `to` in the given units, largest first, each unit holding what
    // the larger ones leave over: {day, hour} of 26 hours is 1 day and 2 hours. Negative when `to`
    // is earlier. Units not asked for stay absent.
    DateComponents difference(std::initializer_list<CalendarUnit> units, Date from, Date to) const;

    // The date `value` units later (earlier when negative), keeping the time of day across
    // daylight-saving changes when adding days. nullopt when ICU cannot represent the result.
    std::optional<Date> adding(CalendarUnit unit, int value, Date date) const;

private:
    TimeZone timeZone_;
    Locale locale_;
};

} // namespace platform
