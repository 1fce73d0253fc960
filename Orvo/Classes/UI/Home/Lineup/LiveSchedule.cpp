/*
 * Turns the service's day and time texts into instants, turns event seconds back into such texts,
 * and measures what is left until a start. Both formatters and the countdown's calendar take their
 * zone from serviceTimeZone, so the three directions agree with each other. Day and time texts are
 * first split and checked as whole numbers, then rewritten in one padded form for the formatter. A
 * text that fails on the way gives no value instead of a guessed date.
 */
#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

namespace orvo::live_schedule {

namespace {

// Empty pieces are kept: "a--b" at "-" gives "a", "" and "b", and an empty text gives one empty
// piece. The result is therefore never empty, which StartTexts relies on when it takes pieces[0].
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (true) {
        const auto end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) {
            return pieces;
        }
        begin = end + 1;
    }
}

std::optional<int> number(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // must be compared too: "12a" is refused. A number too large for int sets the error code.
    if (text.empty() || read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The first `count` pieces of `text` split at `separator`, each a number.
std::optional<std::vector<int>> numbers(const std::string& text, char separator, std::size_t count) {
    const auto pieces = split(text, separator);
    // Further pieces are ignored: "19:30:00" read with a count of 2 gives 19 and 30.
    if (pieces.size() < count) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (std::size_t k = 0; k < count; ++k) {
        const auto value = number(pieces[k]);
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

platform::DateFormatter serviceFormatter(const char* pattern) {
    platform::DateFormatter formatter(pattern);
    // The POSIX locale keeps a fixed pattern from following the user's regional settings.
    formatter.setLocale(platform::Locale("en_US_POSIX"));
    formatter.setTimeZone(serviceTimeZone());
    return formatter;
}

} // namespace

platform::TimeZone serviceTimeZone() {
    if (auto zone = platform::TimeZone::named("Asia/Jakarta")) {
        return *zone;
    }
    // Jakarta keeps +07:00 all year, so the fixed offset gives the same times when the named zone
    // can't be found.
    return platform::TimeZone::named("GMT+07:00").value_or(platform::TimeZone::utc());
}

std::optional<platform::Date> startDate(const std::string& day, const std::string& time) {
    return StartDates()(day, time);
}

StartDates::StartDates() : formatter_(serviceFormatter("yyyy-MM-dd HH:mm")) {}

std::optional<platform::Date> StartDates::operator()(const std::string& day, const std::string& time) const {
    const auto ymd = numbers(day, '-', 3);
    const auto hm = numbers(time, ':', 2);
    if (!ymd || !hm) {
        return std::nullopt;
    }
    // Day "2024-3-5" and time "9:05" become "2024-03-05 09:05". Five ints of at most 11
    // characters, four separators and the closing null need 60 bytes, so the text fits.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", (*ymd)[0], (*ymd)[1], (*ymd)[2], (*hm)[0],
                  (*hm)[1]);
    return formatter_.date(text);
}

StartTexts::StartTexts() : formatter_(serviceFormatter("dd/MM/yyyy HH:mm")) {}

DayAndTime StartTexts::operator()(std::int64_t secondsSince1970) const {
    const auto text = formatter_.string(platform::Date{static_cast<double>(secondsSince1970)});
    const auto pieces = split(text, ' ');
    std::cout << "dateOfString";
    for (const auto& piece : pieces) {
        std::cout << ' ' << piece;
    }
    std::cout << '\n';
    // "05/03/2024 19:30" ends as day "2024-03-05" and time "19:30", the same form that startDate
    // reads.
    const auto dmy = split(pieces[0], '/');
    DayAndTime result;
    if (dmy.size() >= 3) {
        result.day = dmy[2] + "-" + dmy[1] + "-" + dmy[0];
    }
    if (pieces.size() >= 2) {
        result.time = pieces[1];
    }
    return result;
}

TimeLeft timeLeft(platform::Date now, platform::Date start) {
    // Dropping the fraction keeps the count whole: with now at 40.7 and the start at 100, 60
    // seconds are left, not 59.
    const platform::Date wholeNow{std::floor(now.timeIntervalSince1970)};
    const platform::Calendar calendar(serviceTimeZone(), platform::Locale("en_US_POSIX"));
    using platform::CalendarUnit;
    // Each unit holds what the larger ones leave over: 93784 seconds come out as 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const auto parts = calendar.difference(
        {CalendarUnit::day, CalendarUnit::hour, CalendarUnit::minute, CalendarUnit::second}, wholeNow, start);
    return {parts.day.value_or(0), parts.hour.value_or(0), parts.minute.value_or(0),
            parts.second.value_or(0)};
}

std::string padded(int value) {
    auto text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

} // namespace orvo::live_schedule
