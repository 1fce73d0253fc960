/*
 * Converts dates between the picker's text, the service's form and the guide's labels. Schedule
 * labels go through `ScheduleDateTexts`, which looks in its map first and otherwise parses the
 * day, prints it in the short or long pattern and, for the long one, swaps the English weekday for
 * the Indonesian one. Its `text` is const yet fills the map without a lock, so one instance must
 * not be used from two threads at once.
 */
#include "Extension/ScheduleDate.hpp"

#include "platform/foundation/DateFormatter.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace orvo {

std::string formatDisplayDateToApiDate(std::string_view displayDate) {
    platform::DateFormatter formatter("dd MMMM yyyy");
    const auto date = formatter.date(displayDate);
    if (!date) {
        return "No date";
    }
    // The parsed date no longer depends on the text, so the same formatter can take the output
    // pattern.
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.string(*date);
}

std::string formatScheduleDate(std::string_view date, bool isShort) {
    // The temporary's map and formatters last for this one call; a caller with many days gains by
    // keeping its own `ScheduleDateTexts`.
    return ScheduleDateTexts().text(date, isShort);
}

ScheduleDateTexts::ScheduleDateTexts()
    : day_("yyyy-MM-dd"), short_("dd MMM yyyy"), long_("EEEE-dd MMM yyyy") {}

std::string ScheduleDateTexts::text(std::string_view date, bool isShort) const {
    // `isShort` is part of the key because one day has two different texts.
    std::pair<std::string, bool> key(date, isShort);
    if (const auto known = texts_.find(key); known != texts_.end()) {
        return known->second;
    }
    std::string text = format(date, isShort);
    texts_.emplace(std::move(key), text);
    return text;
}

std::string ScheduleDateTexts::format(std::string_view date, bool isShort) const {
    const auto parsed = day_.date(date);
    if (!parsed) {
        return std::string(date);
    }
    if (isShort) {
        return short_.string(*parsed);
    }
    const std::string text = long_.string(*parsed);
    // The long pattern puts "-" straight after the weekday, so the first dash is the split:
    // "Monday-03 Jan 2022" gives "Monday" and "03 Jan 2022". Changing that separator in `long_`
    // means changing it here too.
    const std::size_t dash = text.find('-');
    const std::string weekday = text.substr(0, dash);
    const std::string rest = dash == std::string::npos ? std::string() : text.substr(dash + 1);
    return indonesianDayName(weekday) + ", " + rest;
}

std::string indonesianDayName(std::string_view englishDayName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> names{{
        {"monday", "Senin"},
        {"tuesday", "Selasa"},
        {"wednesday", "Rabu"},
        {"thursday", "Kamis"},
        {"friday", "Jumat"},
        {"saturday", "Sabtu"},
        {"sunday", "Minggu"},
    }};
    std::string lowered(englishDayName);
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values,
    // which bytes above 127 can be as plain `char`.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [english, indonesian] : names) {
        if (lowered == english) {
            return std::string(indonesian);
        }
    }
    return {};
}

} // namespace orvo
