#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The three live-event lists, in the home's section order; the raw values are the keys of the
// live-event screen's tabs.
enum class LiveEventType { liveEvent, upcomingEvent, missedEvent };

// "now_playing_event", "upcoming_event", "past_event".
std::string rawValue(LiveEventType type);
// The list a raw value names; any other text names none.
std::optional<LiveEventType> liveEventType(std::string_view rawValue);
// "Now Playing", "Upcoming Events", "Past Events".
std::string headerTitle(LiveEventType type);

} // namespace orvo
