/*
 * Checks the date and time helpers with tables of inputs and expected texts. Tests whose result
 * depends on the clock, zone or language use a fixture that holds the clock at a fixed moment and
 * restores the device's settings afterwards, so "now" is the same in every run. The day name,
 * playback time and comparison tests need none of this and stand on their own. Where the language
 * matters, the device is set before the helper is called.
 */
#include "Extension/Extension+Date.hpp"
#include "Extension/PlaybackTime.hpp"
#include "Extension/ScheduleDate.hpp"
#include "Extension/TimeAgo.hpp"

#include "DeviceSettings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using platform::Date;

// Lengths in seconds. They are doubles so that products such as 59 * minute can go straight into
// ago().
constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;

// Counts back from the fixed starting moment, not from the running clock, so it fits only while
// the clock has not been advanced. A negative argument gives a date in the future.
Date ago(double seconds) {
    return Date{testing::virtualNow - seconds};
}

class DateHelpersTest : public testing::DeviceSettings {};

TEST_F(DateHelpersTest, FormatsTheCurrentMomentInTheDevicesZoneWithPosixNames) {
    struct Case {
        const char* format;
        const char* text;
    };
    const std::vector<Case> cases{
        {"yyyy-MM-dd", "2023-11-15"},
        {"HH:mm", "05:13"},
        {"dd MMMM yyyy", "15 November 2023"},
        {"dd/MM/yyyy'T'HH:mm:ss.SSSSZZZZZ", "15/11/2023T05:13:20.0000+07:00"},
    };
    // The device is set to Indonesian on purpose: the month must still come out as "November".
    setDevice("id_ID", "Asia/Jakarta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(currentDateString(c.format), c.text);
    }
    // Month names stay English on a device in another language.
    EXPECT_EQ(formattedString(Date{1660694400}, "dd MMMM yyyy"), "17 August 2022");
}

// The largest unit with at least one full count is shown and the rest is dropped. 100 days before
// 15 November 2023 is 7 August, three full calendar months back, hence "3 months ago". Less than a
// minute, or a date in the future, gives "a moment ago".
TEST_F(DateHelpersTest, LongRelativeTimeCountsEachUnitOnItsOwn) {
    struct Case {
        double secondsAgo;
        const char* text;
    };
    const std::vector<Case> cases{
        {30, "a moment ago"},        {0, "a moment ago"},
        {-hour, "a moment ago"}, // a date still to come
        {minute, "1 minute ago"},    {59 * minute, "59 minutes ago"},
        {61 * minute, "1 hour ago"}, {5 * hour, "5 hours ago"},
        {26 * hour, "1 day ago"},    {3 * day, "3 days ago"},
        {40 * day, "1 month ago"},   {100 * day, "3 months ago"},
        {400 * day, "1 year ago"},   {800 * day, "2 years ago"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(timeAgoDisplay(ago(c.secondsAgo)), c.text);
    }
}

// Remainders are cut off: 125 seconds are "2 m Ago" and 10 days are "1 week Ago". At 20 days the
// text is already a date instead of a count, and the year is added when it is not the current one.
TEST_F(DateHelpersTest, ShortRelativeTimeTakesTheLargestUnitOfOneDifference) {
    struct Case {
        double secondsAgo;
        const char* text;
    };
    const std::vector<Case> cases{
        {0, "now"},
        {-day, "now"},
        {1, "1 s Ago"},
        {59, "59 s Ago"},
        {2 * minute + 5, "2 m Ago"},
        {5 * hour, "5 h Ago"},
        {26 * hour, "Yesterday"},
        {3 * day, "3 d Ago"},
        {10 * day, "1 week Ago"},
        {20 * day, "Oct 26"},       // 2023-10-26 05:13 in Jakarta
        {400 * day, "Oct 11,2022"}, // 2022-10-11 05:13 in Jakarta
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(shortTimeAgo(ago(c.secondsAgo)), c.text);
    }
}

TEST_F(DateHelpersTest, RelativeTimesFollowTheVirtualClock) {
    // Taken from the running clock before it moves; ago() would not notice the advance below.
    const Date posted = Date::now();
    EXPECT_EQ(shortTimeAgo(posted), "now");
    // 90 minutes are one full hour and a half, so both forms must say 1 hour without rounding up.
    platform::RunLoop::main().advance(90 * minute);
    EXPECT_EQ(timeAgoDisplay(posted), "1 hour ago");
    EXPECT_EQ(shortTimeAgo(posted), "1 h Ago");
}

// The text is read with the month names of the device's language, so "Agustus" works under id_ID
// while "Januari" fails under en_US. A day that does not exist, such as 31 February, is refused
// and not carried over into March.
TEST_F(DateHelpersTest, DisplayDateBecomesTheServicesDate) {
    struct Case {
        const char* locale;
        const char* text;
        const char* apiDate;
    };
    const std::vector<Case> cases{
        {"en_US", "03 January 2022", "2022-01-03"},
        {"id_ID", "17 Agustus 2022", "2022-08-17"},
        {"en_US", "tomorrow", "No date"},
        {"en_US", "", "No date"},
        {"en_US", "31 February 2022", "No date"},
        {"en_US", "03 Januari 2022", "No date"}, // another language's month name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        // The language differs from row to row, so it must be set before each conversion.
        setDevice(c.locale, "Asia/Jakarta");
        EXPECT_EQ(formatDisplayDateToApiDate(c.text), c.apiDate);
    }
}

// The long form puts an Indonesian day name before the short form: 2022-01-03 was a Monday, which
// gives "Senin, 03 Jan 2022". The month follows the device's language, but the day name is looked
// up from the English weekday, so an Indonesian device leaves nothing before the comma.
TEST_F(DateHelpersTest, ScheduleDateInShortAndLongForm) {
    struct Case {
        const char* locale;
        const char* date;
        bool isShort;
        const char* text;
    };
    const std::vector<Case> cases{
        {"en_US", "2022-01-03", true, "03 Jan 2022"},
        {"en_US", "2022-01-03", false, "Senin, 03 Jan 2022"},
        {"en_US", "2022-01-09", false, "Minggu, 09 Jan 2022"},
        {"en_US", "2022-08-19", false, "Jumat, 19 Aug 2022"},
        // A weekday name that is not English gives no day name.
        {"id_ID", "2022-08-19", false, ", 19 Agu 2022"},
        {"id_ID", "2022-08-19", true, "19 Agu 2022"},
        // Text that is no date comes back as it was.
        {"en_US", "2022-13-45", false, "2022-13-45"},
        {"en_US", "", true, ""},
        {"en_US", "03/01/2022", true, "03/01/2022"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.date);
        setDevice(c.locale, "Asia/Jakarta");
        EXPECT_EQ(formatScheduleDate(c.date, c.isShort), c.text);
    }
    // One set of formats serving a row of days, short and long and failed ones in turn, gives
    // each the same text.
    setDevice("en_US", "Asia/Jakarta");
    // Built after the device is back on en_US, so only the rows for that language are run through
    // it.
    const ScheduleDateTexts row;
    // The second round starts with a valid date right after the first has ended on unreadable
    // text, so a failure that left something behind would show.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // The locale is a C string; without the std::string, == would compare addresses and
            // not text.
            if (std::string(c.locale) == "en_US") {
                SCOPED_TRACE(std::string("shared ") + c.date);
                EXPECT_EQ(row.text(c.date, c.isShort), c.text);
            }
        }
    }
}

// The whole name has to match apart from case. The short form "Sun", a trailing space or a name
// that is already Indonesian gives empty text.
TEST(IndonesianDayNameTest, MapsEnglishWeekdaysInAnyCase) {
    struct Case {
        const char* english;
        const char* indonesian;
    };
    const std::vector<Case> cases{
        {"Monday", "Senin"},   {"tuesday", "Selasa"},
        {"WEDNESDAY", "Rabu"}, {"Thursday", "Kamis"},
        {"Friday", "Jumat"},   {"Saturday", "Sabtu"},
        {"Sunday", "Minggu"},  {"Sun", ""},
        {"Senin", ""},         {"", ""},
        {"Sunday ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(indonesianDayName(c.english), c.indonesian);
    }
}

// Hours appear from 3600 seconds on, or earlier when forced: 65 is "01:05", or "00:01:05" with
// forceHours. They do not wrap at a day and may take three digits, as 360000 seconds are 100
// hours.
TEST(PlaybackTimeTest, MinutesAndSecondsWithHoursFromAnHourOn) {
    struct Case {
        std::int64_t seconds;
        bool forceHours;
        const char* text;
    };
    const std::vector<Case> cases{
        {0, false, "00:00"},          {65, false, "01:05"},       {3599, false, "59:59"},
        {3600, false, "01:00:00"},    {65, true, "00:01:05"},     {0, true, "00:00:00"},
        {360000, false, "100:00:00"}, {86399, false, "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatPlaybackTime(c.seconds, c.forceHours), c.text);
    }
}

// The two moments lie half a second apart, so a comparison that cut them to whole seconds would
// wrongly call them the same.
TEST(DateComparisonTest, ComparesPointsInTime) {
    const Date early{1000};
    const Date late{1000.5};
    struct Case {
        Date a, b;
        bool earlier, later, same, sameOrEarlier, sameOrLater;
    };
    const std::vector<Case> cases{
        {early, late, true, false, false, true, false},
        {late, early, false, true, false, false, true},
        {early, early, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.timeIntervalSince1970 - c.b.timeIntervalSince1970);
        EXPECT_EQ(dateIsEarlier(c.a, c.b), c.earlier);
        EXPECT_EQ(dateIsLater(c.a, c.b), c.later);
        EXPECT_EQ(dateIsSame(c.a, c.b), c.same);
        EXPECT_EQ(dateIsSameOrEarlier(c.a, c.b), c.sameOrEarlier);
        EXPECT_EQ(dateIsSameOrLater(c.a, c.b), c.sameOrLater);
    }
}

} // namespace
} // namespace orvo
