#pragma once

namespace orvo {

// Which list a live event is opened from.
enum class LiveEventType { liveEvent, upcomingEvent, missedEvent };

} // namespace orvo
