/*
 * Moves a recorded channel schedule to the present, so that the day marked active becomes today
 * and its neighbours follow. redateChannelSchedule picks out the schedule response, finds the
 * active day and works out the local date and minute; redateDay then rewrites each day and its
 * programmes. A response that is not a readable schedule is left as it was.
 */
#include "demo_service/ScheduleDates.hpp"

#include <boost/json.hpp>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace demo_service {

namespace {

constexpr std::int64_t kServiceOffsetSeconds = 7 * 3600;
constexpr std::int64_t kDaySeconds = 86400;
// Indexed from Sunday, the order that the weekday sum in redateDay relies on.
constexpr std::array<const char*, 7> kDayNames{"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The calendar date of a day counted from 1 January 1970 (proleptic Gregorian).
CivilDate civilFromDays(std::int64_t days) {
    // Counts from 1 March of year 0 instead, so that a leap day falls at the end of a counted
    // year. Day 0 becomes 719468: era 4, year 369 of it, day 306 of that year, which comes out as
    // 1 January 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Minutes since midnight of an "HH:mm" text; none for anything else.
std::optional<int> minutesOf(const boost::json::value* text) {
    if (!text || !text->is_string() || text->as_string().size() != 5 || text->as_string()[2] != ':') {
        return std::nullopt;
    }
    int hours = 0;
    int minutes = 0;
    if (std::sscanf(text->as_string().c_str(), "%2d:%2d", &hours, &minutes) != 2) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

bool onAir(const boost::json::object& programme, int now) {
    const auto start = minutesOf(programme.if_contains("s"));
    auto end = minutesOf(programme.if_contains("e"));
    if (!start || !end) {
        return false;
    }
    if (*end <= *start) {
        *end += 24 * 60; // ends after midnight
    }
    // The end is exclusive, so a programme starting when another ends does not share its live
    // mark. For 23:30 to 00:30 the end becomes 1470, and 23:45 (1425) lies inside.
    return *start <= now && now < *end;
}

void redateDay(boost::json::object& day, std::int64_t days, bool today, int nowMinutes) {
    const CivilDate date = civilFromDays(days);
    // Room for the widest the format can write (a 64-bit year, two 32-bit fields), so nothing is cut.
    char isoDate[48];
    std::snprintf(isoDate, sizeof isoDate, "%04lld-%02u-%02u", static_cast<long long>(date.year), date.month,
                  date.day);
    day["date"] = std::to_string(date.day);
    // Day 0 was a Thursday, index 4. The second remainder keeps the index in 0 to 6 for days
    // before 1970.
    day["day"] = kDayNames[static_cast<std::size_t>(((days + 4) % 7 + 7) % 7)];
    day["active"] = today;
    // Looked up after the members above are set, since adding one can move the object's storage
    // and leave an earlier pointer dangling.
    auto* programmes = day.if_contains("epg");
    if (!programmes || !programmes->is_array()) {
        return;
    }
    for (auto& entry : programmes->as_array()) {
        if (!entry.is_object()) {
            continue;
        }
        auto& programme = entry.as_object();
        programme["date"] = isoDate;
        programme["live"] = today && onAir(programme, nowMinutes);
    }
}

} // namespace

void redateChannelSchedule(const RecordedRequest& request, Response& response, std::int64_t nowSeconds) {
    if (request.method != "GET" || request.path != "/api/v2/epg" || response.status != 200) {
        return;
    }
    boost::system::error_code error;
    auto body = boost::json::parse(response.body, error);
    auto* days = body.is_object() ? body.as_object().if_contains("data") : nullptr;
    if (error || !days || !days->is_array()) {
        return;
    }
    auto& list = days->as_array();
    // The first day marked active is the anchor; without one it is the first entry. It must be
    // found before redateDay overwrites the marks.
    std::size_t active = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* flag = list[i].is_object() ? list[i].as_object().if_contains("active") : nullptr;
        if (flag && flag->is_bool() && flag->as_bool()) {
            active = i;
            break;
        }
    }
    const std::int64_t local = nowSeconds + kServiceOffsetSeconds;
    // Division rounded down, also for negative times. For 1700000000 the local time is 1700025200:
    // day 19676 with 18800 seconds left, so minute 313, or 05:13 on 15 November 2023.
    const std::int64_t today = (local >= 0 ? local : local - kDaySeconds + 1) / kDaySeconds;
    const int nowMinutes = static_cast<int>((local - today * kDaySeconds) / 60);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_object()) {
            // With the active day at index 2 of 7, the list runs from two days ago to four days
            // ahead. An entry that is not an object still takes up its day.
            const auto offset = static_cast<std::int64_t>(i) - static_cast<std::int64_t>(active);
            redateDay(list[i].as_object(), today + offset, offset == 0, nowMinutes);
        }
    }
    response.body = boost::json::serialize(body);
}

} // namespace demo_service
