/*
 * Checks that dates are written and read by pattern, locale and time zone. One table of cases
 * drives both directions: each date must format to its text, and each text must parse to a date
 * that formats back to it. Other tests cover strict parsing, the defaults a new formatter picks up
 * from the device, and the independence of formatters and their copies. The device's locale and
 * zone are process-wide, so most cases set both explicitly.
 */
#include "platform/foundation/DateFormatter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnownDates.hpp"

using platform::Date;
using platform::DateFormatter;
using platform::Locale;
using platform::TimeZone;

namespace {

constexpr double jan3of2022 = 1641168000; // 2022-01-03 00:00:00 UTC, a Monday
using known_dates::mar5of2021At1730;

TimeZone zone(const char* identifier) {
    return TimeZone::named(identifier).value();
}

// A new formatter starts with the device's locale and zone; both are replaced here, so the result
// does not depend on the machine or on what another test made current.
DateFormatter formatter(const char* pattern, const char* locale, const char* timeZone) {
    DateFormatter formatter(pattern);
    formatter.setLocale(Locale(locale));
    formatter.setTimeZone(zone(timeZone));
    return formatter;
}

// One row serves formatting and parsing, so its text must be exactly what the formatter writes.
// The date is in seconds since 1970, UTC.
struct DateCase {
    const char* pattern;
    const char* locale;
    const char* timeZone;
    double date;
    const char* text;
};

// Each pattern the app's date helpers use, in the device languages the app meets.
const std::vector<DateCase> dateCases{
    {"yyyy-MM-dd", "en_US", "UTC", jan3of2022, "2022-01-03"},
    {"dd MMM yyyy", "en_US", "UTC", jan3of2022, "03 Jan 2022"},
    {"EEEE-dd MMM yyyy", "en_US", "UTC", jan3of2022, "Monday-03 Jan 2022"},
    {"EEEE-dd MMM yyyy", "id_ID", "UTC", jan3of2022, "Senin-03 Jan 2022"},
    {"dd MMMM yyyy", "en_US", "UTC", 1614902400, "05 March 2021"},
    {"dd MMMM yyyy", "id_ID", "UTC", 1614902400, "05 Maret 2021"},
    {"dd-MMMM-yyyy HH:mm:ss", "en_US", "UTC", mar5of2021At1730, "05-March-2021 17:30:00"},
    {"dd-MMMM-yyyy HH:mm:ss", "en_US", "Asia/Jakarta", mar5of2021At1730, "06-March-2021 00:30:00"},
    {"HH:mm", "en_US_POSIX", "Asia/Jakarta", mar5of2021At1730, "00:30"},
    {"dd/MM/yyyy'T'HH:mm:ss.SSSSZZZZZ", "en_US_POSIX", "Asia/Jakarta", mar5of2021At1730 + 0.25,
     "06/03/2021T00:30:00.2500+07:00"},
    {"MMM dd,yyyy", "en_US", "UTC", jan3of2022, "Jan 03,2022"},
};

TEST(DateFormatterTest, FormatsEachPatternInTheLocaleAndTimeZone) {
    for (const DateCase& c : dateCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.locale + " " + c.timeZone);
        EXPECT_EQ(formatter(c.pattern, c.locale, c.timeZone).string(Date{c.date}), c.text);
    }
}

TEST(DateFormatterTest, ParsesWhatItFormats) {
    for (const DateCase& c : dateCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.locale + " " + c.timeZone);
        std::optional<Date> parsed = formatter(c.pattern, c.locale, c.timeZone).date(c.text);
        // Ends the test on a text that does not parse, since the result is dereferenced below.
        ASSERT_TRUE(parsed);
        // The pattern keeps only what it shows: compare at its precision.
        EXPECT_EQ(formatter(c.pattern, c.locale, c.timeZone).string(*parsed), c.text);
    }
    // A text without a time means midnight in the formatter's own zone: midnight in Jakarta is
    // 17:00 UTC on the day before, 25200 seconds earlier than midnight UTC.
    EXPECT_EQ(formatter("yyyy-MM-dd", "en_US", "Asia/Jakarta").date("2021-03-05"), Date{1614877200});
    EXPECT_EQ(formatter("dd MMMM yyyy", "en_US", "UTC").date("03 January 2022"), Date{jan3of2022});
}

TEST(DateFormatterTest, ParsingIsStrict) {
    struct Case {
        const char* pattern;
        const char* locale;
        const char* text;
    };
    // The whole text must match the pattern and name a real date. 2021-02-30 is refused, not
    // rolled over into March, and month names are read only in the formatter's own language.
    const std::vector<Case> cases{
        {"yyyy-MM-dd", "en_US", "2021-02-30"},
        {"yyyy-MM-dd", "en_US", "2021-13-01"},
        {"yyyy-MM-dd", "en_US", "2021-03-05 trailing"},
        {"yyyy-MM-dd", "en_US", "2021/03/05"},
        {"yyyy-MM-dd", "en_US", ""},
        {"dd MMMM yyyy", "en_US", "tomorrow"},
        {"dd MMMM yyyy", "en_US", "03 Januari 2022"},
        {"dd MMMM yyyy", "id_ID", "05 March 2021"},
        {"dd-MMMM-yyyy HH:mm:ss", "en_US", "05-March-2021 25:00:00"},
        {"dd-MMMM-yyyy HH:mm:ss", "en_US", "05-March-2021 10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.locale + " \"" + c.text + "\"");
        EXPECT_FALSE(formatter(c.pattern, c.locale, "UTC").date(c.text));
    }
}

TEST(DateFormatterTest, ANewFormatterTakesTheDevicesLocaleAndTimeZone) {
    Locale::setCurrent(Locale("id_ID"));
    TimeZone::setCurrent(zone("Asia/Jakarta"));
    DateFormatter device("EEEE dd MMMM yyyy HH:mm");
    // Changing the device after the formatter was made shows that it took its locale and zone at
    // construction. It also leaves en_US and UTC current for whatever runs next.
    Locale::setCurrent(Locale("en_US"));
    TimeZone::setCurrent(TimeZone::utc());

    EXPECT_EQ(device.locale().identifier(), "id_ID");
    EXPECT_EQ(device.string(Date{mar5of2021At1730}), "Sabtu 06 Maret 2021 00:30");
    EXPECT_EQ(DateFormatter("EEEE dd MMMM yyyy HH:mm").string(Date{mar5of2021At1730}),
              "Friday 05 March 2021 17:30");
}

TEST(DateFormatterTest, ChangingThePatternOrZoneAppliesToTheNextCall) {
    DateFormatter f = formatter("yyyy-MM-dd", "en_US", "UTC");
    EXPECT_EQ(f.string(Date{mar5of2021At1730}), "2021-03-05");
    // 17:30 UTC is already past midnight in Jakarta, so the same instant now prints the next day.
    f.setTimeZone(zone("Asia/Jakarta"));
    EXPECT_EQ(f.string(Date{mar5of2021At1730}), "2021-03-06");
    // The copy keeps the old pattern and the Jakarta zone when the original's pattern changes
    // afterwards.
    DateFormatter copy = f;
    f.setDateFormat("HH:mm");
    EXPECT_EQ(f.string(Date{mar5of2021At1730}), "00:30");
    EXPECT_EQ(copy.string(Date{mar5of2021At1730}), "2021-03-06");
}

// Formatters of one pattern made side by side (a row of cards makes one each) keep their own
// locale and zone, and a text one of them fails to read changes nothing the others give.
TEST(DateFormatterTest, FormattersOfOnePatternKeepTheirOwnLocaleAndZone) {
    const char* pattern = "EEEE dd MMMM yyyy HH:mm";
    struct Case {
        const char* locale;
        const char* timeZone;
        const char* text;
    };
    // Two locales crossed with two zones, all on one pattern, so a formatter that picked up
    // another's locale or zone would print a different text.
    const Case cases[] = {
        {"en_US", "UTC", "Friday 05 March 2021 17:30"},
        {"en_US", "Asia/Jakarta", "Saturday 06 March 2021 00:30"},
        {"id_ID", "UTC", "Jumat 05 Maret 2021 17:30"},
        {"id_ID", "Asia/Jakarta", "Sabtu 06 Maret 2021 00:30"},
    };
    std::vector<DateFormatter> formatters;
    for (const Case& c : cases) {
        formatters.push_back(formatter(pattern, c.locale, c.timeZone));
    }
    // The second round repeats the checks after every formatter has been used and has failed a
    // parse, so state left over from the first round would show.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < formatters.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].locale) + " " + cases[i].timeZone);
            // The next formatter, wrapping round at the end, is given a text without weekday or
            // time. It must refuse it without disturbing the one checked below.
            EXPECT_FALSE(formatters[(i + 1) % formatters.size()].date("05 March 2021"));
            EXPECT_EQ(formatters[i].string(Date{mar5of2021At1730}), cases[i].text);
            EXPECT_EQ(formatters[i].date(cases[i].text), Date{mar5of2021At1730});
            // A formatter made fresh in the middle of this use must agree with the long-lived one.
            EXPECT_EQ(formatter(pattern, cases[i].locale, cases[i].timeZone).string(Date{mar5of2021At1730}),
                      cases[i].text);
        }
    }
}

TEST(TimeZoneTest, NamedZonesAndTheirOffsets) {
    EXPECT_FALSE(TimeZone::named("Nowhere/Atlantis"));
    EXPECT_FALSE(TimeZone::named(""));
    EXPECT_EQ(zone("Asia/Jakarta").secondsFromGMT(Date{jan3of2022}), 7 * 3600);
    EXPECT_EQ(zone("UTC").secondsFromGMT(Date{jan3of2022}), 0);
    EXPECT_EQ(zone("America/New_York").secondsFromGMT(Date{jan3of2022}), -5 * 3600);
    // The offset belongs to an instant, not just to a zone: New York is five hours behind in
    // January and four on this date in March.
    EXPECT_EQ(zone("America/New_York").secondsFromGMT(Date{1615737600}), -4 * 3600); // daylight saving
}

} // namespace
