/*
 * Checks calendar arithmetic against fixed instants: splitting a date into components, measuring
 * the difference between two dates, and adding units to a date. Expected values depend on the time
 * zone, so each calendar is built for a named zone. The last test covers the clock behind
 * Date::now, which is the main run loop's and can be driven by hand.
 */
#include "platform/foundation/Calendar.hpp"

#include <gtest/gtest.h>

#include "KnownDates.hpp"

#include "platform/foundation/RunLoop.hpp"

using platform::Calendar;
using platform::CalendarUnit;
using platform::Date;
using platform::DateComponents;
using platform::Locale;
using platform::TimeZone;

namespace {

// Fixed lengths in seconds. A day of 86400 matches a calendar day only where the clock does not
// change, so the cases built from it use UTC.
constexpr double minute = 60, hour = 3600, day = 86400;
using known_dates::mar5of2021At1730;

// value() throws for a zone name that is not known, so a misspelt zone fails the test instead of
// quietly using another zone.
Calendar calendar(const char* zone) {
    return Calendar(TimeZone::named(zone).value(), Locale("en_US"));
}

TEST(CalendarTest, ComponentsAreReadInTheCalendarsTimeZone) {
    DateComponents utc = calendar("UTC").components(Date{mar5of2021At1730});
    EXPECT_EQ(utc.year, 2021);
    EXPECT_EQ(utc.month, 3);
    EXPECT_EQ(utc.day, 5);
    EXPECT_EQ(utc.hour, 17);
    EXPECT_EQ(utc.minute, 30);
    EXPECT_EQ(utc.second, 0);
    EXPECT_EQ(utc.weekday, 6); // Friday

    // Jakarta is seven hours ahead, so 17:30 UTC is 00:30 the next day: the day, hour and weekday
    // all move.
    DateComponents jakarta = calendar("Asia/Jakarta").components(Date{mar5of2021At1730});
    EXPECT_EQ(jakarta.day, 6);
    EXPECT_EQ(jakarta.hour, 0);
    EXPECT_EQ(jakarta.weekday, 7); // Saturday
}

TEST(CalendarTest, ASingleUnitCountsTheWholeUnitsBetweenTwoDates) {
    struct Case {
        double secondsAgo;
        CalendarUnit unit;
        int expected;
    };
    // Partial units are dropped: 61 minutes is 1 hour when asked in hours and 61 when asked in
    // minutes. A negative age puts the start after the end and gives a negative count.
    const std::vector<Case> cases{
        {30, CalendarUnit::minute, 0},           {61 * minute, CalendarUnit::hour, 1},
        {61 * minute, CalendarUnit::minute, 61}, {400 * day, CalendarUnit::year, 1},
        {40 * day, CalendarUnit::month, 1},      {40 * day, CalendarUnit::year, 0},
        {3 * day, CalendarUnit::day, 3},         {3 * day, CalendarUnit::hour, 72},
        {-hour, CalendarUnit::minute, -60},      {10 * day, CalendarUnit::weekOfYear, 1},
    };
    Calendar utc = calendar("UTC");
    Date now{mar5of2021At1730};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsAgo) + "s ago, unit " +
                     std::to_string(static_cast<int>(c.unit)));
        DateComponents difference = utc.difference({c.unit}, now.addingTimeInterval(-c.secondsAgo), now);
        EXPECT_EQ(difference.value(c.unit), c.expected);
    }
}

TEST(CalendarTest, SeveralUnitsShareTheDifferenceLargestFirst) {
    const std::initializer_list<CalendarUnit> units{CalendarUnit::year,   CalendarUnit::weekOfYear,
                                                    CalendarUnit::day,    CalendarUnit::hour,
                                                    CalendarUnit::minute, CalendarUnit::second};
    struct Case {
        double secondsAgo;
        DateComponents expected;
    };
    // Each unit takes what the larger ones leave: 10 days is 1 week and 3 days. 370 days before
    // 2021-03-05 is 2020-02-29; a year on from that clamps to 2021-02-28, which leaves 5 days.
    const std::vector<Case> cases{
        {10 * day, {.year = 0, .weekOfYear = 1, .day = 3, .hour = 0, .minute = 0, .second = 0}},
        {26 * hour, {.year = 0, .weekOfYear = 0, .day = 1, .hour = 2, .minute = 0, .second = 0}},
        {59, {.year = 0, .weekOfYear = 0, .day = 0, .hour = 0, .minute = 0, .second = 59}},
        {370 * day + 5, {.year = 1, .weekOfYear = 0, .day = 5, .hour = 0, .minute = 0, .second = 5}},
    };
    Calendar utc = calendar("UTC");
    Date now{mar5of2021At1730};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(utc.difference(units, now.addingTimeInterval(-c.secondsAgo), now), c.expected);
    }
}

TEST(CalendarTest, AddingDaysKeepsTheLocalTimeAcrossADaylightSavingChange) {
    Calendar newYork = calendar("America/New_York");
    Date saturdayNoon{1615654800}; // 2021-03-13 12:00 EST
    // Adding 86400 seconds would give 13:00 EDT, because the clock skips an hour that night.
    std::optional<Date> sundayNoon = newYork.adding(CalendarUnit::day, 1, saturdayNoon);
    ASSERT_TRUE(sundayNoon);
    EXPECT_EQ(*sundayNoon, Date{1615737600}); // 2021-03-14 12:00 EDT, 23 hours later
    EXPECT_EQ(newYork.adding(CalendarUnit::day, -1, *sundayNoon), saturdayNoon);

    // The end of a month clamps to the last day of a shorter month.
    EXPECT_EQ(calendar("UTC").adding(CalendarUnit::month, 1, Date{1612094400}),
              Date{1614513600}); // 01-31 -> 02-28
}

TEST(DateTest, NowIsTheMainRunLoopsClock) {
    platform::RunLoop& loop = platform::RunLoop::main();
    // The main loop is shared by the process, so the virtual clock set here has to be cleared by
    // the reset at the end.
    loop.useVirtualClock(mar5of2021At1730);
    EXPECT_EQ(Date::now(), Date{mar5of2021At1730});
    loop.advance(90);
    EXPECT_EQ(Date::now(), Date{mar5of2021At1730 + 90});
    loop.reset();
}

} // namespace
