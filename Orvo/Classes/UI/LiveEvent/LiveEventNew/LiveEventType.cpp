/*
 * Maps each live-event list to its key and heading, and a key back to its list, all from one
 * constant table.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"

#include <array>

namespace orvo {

namespace {

struct LiveEventTypeRow {
    LiveEventType type;
    const char* raw;
    const char* title;
};

// The rows must stay in the enum's order, because rowOf indexes by the enum's value: upcomingEvent
// is 1 and gives the second row.
constexpr std::array<LiveEventTypeRow, 3> kLiveEventTypes{{
    {LiveEventType::liveEvent, "now_playing_event", "Now Playing"},
    {LiveEventType::upcomingEvent, "upcoming_event", "Upcoming Events"},
    {LiveEventType::missedEvent, "past_event", "Past Events"},
}};

const LiveEventTypeRow& rowOf(LiveEventType type) {
    return kLiveEventTypes[static_cast<std::size_t>(type)];
}

} // namespace

std::string rawValue(LiveEventType type) {
    return rowOf(type).raw;
}

std::optional<LiveEventType> liveEventType(std::string_view raw) {
    for (const auto& row : kLiveEventTypes) {
        if (raw == row.raw) {
            return row.type;
        }
    }
    return std::nullopt;
}

std::string headerTitle(LiveEventType type) {
    return rowOf(type).title;
}

} // namespace orvo
