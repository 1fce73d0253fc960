/*
 * Picks the rows of a cached schedule whose start or end lies later than the present time of day,
 * and copies them into the form the live page lists.
 */
#include "Classes/UI/LiveTV/LiveScheduleFilter.hpp"

#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"

namespace orvo {

namespace {

platform::Date timeOfDay(const platform::DateFormatter& formatter, const std::optional<std::string>& text) {
    auto date = text ? formatter.date(*text) : std::nullopt;
    return date.value_or(platform::Date::now());
}

} // namespace

std::vector<ChannelModel> liveScheduleRows(const std::vector<ChannelModel>& cached,
                                           const std::string& channelCode) {
    platform::DateFormatter formatter("HH:mm");
    formatter.setLocale(platform::Locale("id"));
    // Formatting the present time and reading it back drops the date and the seconds, so it
    // compares with the rows' times: at 14:30:45 it becomes 14:30, and a programme that ended at
    // 14:30 is left out.
    const platform::Date now = timeOfDay(formatter, formatter.string(platform::Date::now()));
    std::vector<ChannelModel> rows;
    for (const auto& row : cached) {
        const bool taken =
            now.timeIntervalSince1970 < timeOfDay(formatter, row.startTime).timeIntervalSince1970 ||
            now.timeIntervalSince1970 < timeOfDay(formatter, row.endTime).timeIntervalSince1970;
        if (taken) {
            rows.push_back(ChannelModel{"", channelCode, "", "", "", row.title, row.startTime,
                                        row.endTime.value_or(std::string())});
        }
    }
    return rows;
}

} // namespace orvo
