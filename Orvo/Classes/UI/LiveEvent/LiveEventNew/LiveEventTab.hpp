#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"

#include <string>
#include <vector>

namespace orvo {

// One tab of the live-event screen's tab bar: its title, its tag and the list it shows.
struct LiveEventTab {
    std::string title;
    int tag = 0;
    LiveEventType type = LiveEventType::liveEvent;

    bool operator==(const LiveEventTab&) const = default;
};

// The three tabs in the bar's order: "Now Playing" (0), "Upcoming Events" (1), "Past Events" (2).
const std::vector<LiveEventTab>& liveEventTabs();

// The tab a tag selects: 0 and 1 their own, any other the past events.
const LiveEventTab& liveEventTabOfTag(int tag);

} // namespace orvo
