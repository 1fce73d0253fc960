/*
 * Words the time since a date in two styles. `timeAgoDisplay` asks the calendar for one unit at a
 * time, while `shortTimeAgo` asks once for several units and reads the parts. Both test from the
 * largest unit down and return at the first count of at least 1, so the order of the tests decides
 * the text.
 */
#include "Extension/TimeAgo.hpp"

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace orvo {

namespace {

using platform::CalendarUnit;

// The whole number of `unit` from `date` to now, on its own.
int wholeUnitsSince(const platform::Calendar& calendar, CalendarUnit unit, platform::Date date,
                    platform::Date now) {
    // Asking for a single unit gives the full total in it: 14 months ago is 1 as years but 14 as
    // months.
    return calendar.difference({unit}, date, now).value(unit).value_or(0);
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string deviceFormatted(platform::Date date, const char* dateFormat) {
    return platform::DateFormatter(dateFormat).string(date);
}

} // namespace

std::string timeAgoDisplay(platform::Date date) {
    const auto calendar = platform::Calendar::current();
    const auto now = platform::Date::now();
    struct Rule {
        CalendarUnit unit;
        const char* one;
        const char* many;
    };
    // Must stay largest first, or 14 months would read as months and not as "1 year ago". With no
    // rule for weeks, 20 days reads "20 days ago".
    static constexpr Rule rules[] = {
        {CalendarUnit::year, "year ago", "years ago"},       {CalendarUnit::month, "month ago", "months ago"},
        {CalendarUnit::day, "day ago", "days ago"},          {CalendarUnit::hour, "hour ago", "hours ago"},
        {CalendarUnit::minute, "minute ago", "minutes ago"},
    };
    for (const Rule& rule : rules) {
        // A date still to come gives counts of zero or less, which fail this test for each rule.
        if (const int count = wholeUnitsSince(calendar, rule.unit, date, now); count >= 1) {
            return counted(count, rule.one, rule.many);
        }
    }
    return "a moment ago";
}

std::string shortTimeAgo(platform::Date date) {
    // Months are not asked for, so they stay in the weeks: 40 days ago comes back as 5 weeks and 5
    // days.
    const auto difference = platform::Calendar::current().difference(
        {CalendarUnit::year, CalendarUnit::weekOfYear, CalendarUnit::day, CalendarUnit::hour,
         CalendarUnit::minute, CalendarUnit::second},
        date, platform::Date::now());
    const auto count = [&difference](CalendarUnit unit) { return difference.value(unit).value_or(0); };

    if (count(CalendarUnit::year) >= 1) {
        return deviceFormatted(date, "MMM dd,yyyy");
    }
    if (const int weeks = count(CalendarUnit::weekOfYear); weeks >= 1) {
        return weeks == 1 ? "1 week Ago" : deviceFormatted(date, "MMM dd");
    }
    // Whole weeks have returned above, so `days` is 1 to 6 here. Days are elapsed ones, not
    // calendar dates: 30 hours ago is "Yesterday", but 20 hours ago is "20 h Ago" even if midnight
    // lies between.
    if (const int days = count(CalendarUnit::day); days >= 1) {
        return days == 1 ? "Yesterday" : std::to_string(days) + " d Ago";
    }
    if (const int hours = count(CalendarUnit::hour); hours >= 1) {
        return std::to_string(hours) + " h Ago";
    }
    if (const int minutes = count(CalendarUnit::minute); minutes >= 1) {
        return std::to_string(minutes) + " m Ago";
    }
    if (const int seconds = count(CalendarUnit::second); seconds >= 1) {
        return std::to_string(seconds) + " s Ago";
    }
    return "now";
}

} // namespace orvo
