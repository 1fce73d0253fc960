/*
 * Turns the text of a cookie date into epoch seconds in one pass over its words. Each word between
 * delimiters is offered to the parts still unset, in the order time, day, month, year; the first
 * part that accepts it keeps it, and a word nobody accepts, such as a weekday or zone name, is
 * skipped. Ranges are checked only after the pass, so a bad value makes the whole date fail
 * instead of letting a later word replace it. The calendar arithmetic is done here, without the C
 * library's time functions or the local time zone.
 */
#include "CookieDate.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace platform {
namespace {

// The colon (0x3A) is left out so that "00:00:00" stays one word, while "-" (0x2D) is in, so
// "01-Jan-70" splits into three.
bool isDelimiter(unsigned char c) {
    return c == 0x09 || (c >= 0x20 && c <= 0x2F) || (c >= 0x3B && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `min` to `max` digits at `at` into `value`; true when they are followed by the end or a
// byte that is not a digit.
bool readDigits(std::string_view token, std::size_t& at, std::size_t min, std::size_t max, int& value) {
    std::size_t count = 0;
    value = 0;
    while (at < token.size() && isDigit(token[at]) && count < max) {
        value = value * 10 + (token[at] - '0');
        ++at;
        ++count;
    }
    // A longer run of digits fails instead of being cut: with a `max` of 2, "1994" stops after 19
    // and is refused, which keeps a year from being taken as the day. `value` is then left partly
    // read.
    return count >= min && (at == token.size() || !isDigit(token[at]));
}

// "hh:mm:ss" with one or two digits each, then anything that does not start with a digit.
bool readTime(std::string_view token, int& hour, int& minute, int& second) {
    std::size_t at = 0;
    if (!readDigits(token, at, 1, 2, hour) || at >= token.size() || token[at++] != ':' ||
        !readDigits(token, at, 1, 2, minute) || at >= token.size() || token[at++] != ':') {
        return false;
    }
    return readDigits(token, at, 1, 2, second);
}

// Text after the digits is accepted if it starts with a non-digit, so "1st" reads as 1.
bool readNumber(std::string_view token, std::size_t min, std::size_t max, int& value) {
    std::size_t at = 0;
    return readDigits(token, at, min, max, value);
}

// 1 to 12 for a word that starts with a month's three letters, in any case.
int monthOf(std::string_view token) {
    static constexpr std::array<std::string_view, 12> months{"jan", "feb", "mar", "apr", "may", "jun",
                                                             "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() < 3) {
        return 0;
    }
    std::string start;
    for (char c : token.substr(0, 3)) {
        start += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t index = 0; index < months.size(); ++index) {
        if (start == months[index]) {
            return static_cast<int>(index) + 1;
        }
    }
    return 0;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day last: 1970-01-01 belongs to year 1969,
    // era 4, year 369 of that era.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // January is month 10 from March, so 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

} // namespace

std::optional<double> parseCookieDate(std::string_view text) {
    std::optional<int> hour, minute, second, day, month, year;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isDelimiter(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !isDelimiter(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const std::string_view token = text.substr(start, at - start);
        if (token.empty()) {
            continue;
        }
        int h = 0, m = 0, s = 0, number = 0;
        // The three parts are set together, so checking `hour` alone covers them all. The
        // temporaries keep a failed read out of the result.
        if (!hour && readTime(token, h, m, s)) {
            hour = h;
            minute = m;
            second = s;
        } else if (!day && readNumber(token, 1, 2, number)) {
            day = number;
        } else if (!month && monthOf(token) != 0) {
            month = monthOf(token);
        } else if (!year && readNumber(token, 2, 4, number)) {
            year = number;
        }
    }
    if (!hour || !day || !month || !year) {
        return std::nullopt;
    }
    if (*year >= 70 && *year <= 99) {
        *year += 1900;
    } else if (*year >= 0 && *year <= 69) {
        *year += 2000;
    }
    // `monthOf` has already limited the month to 1 to 12, which `daysInMonth` needs for its index.
    if (*day < 1 || *day > 31 || *year < 1601 || *hour > 23 || *minute > 59 || *second > 59 ||
        *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    const std::int64_t days =
        daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    // `days` is 64 bits wide, so the product cannot overflow; dates before 1970 come out negative.
    return static_cast<double>(days * 86400 + *hour * 3600 + *minute * 60 + *second);
}

} // namespace platform
