/*
 * Holds the fixed table of the screen's tabs and finds a tab from its tag.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventTab.hpp"

namespace orvo {

const std::vector<LiveEventTab>& liveEventTabs() {
    static const std::vector<LiveEventTab> tabs{
        {"Now Playing", 0, LiveEventType::liveEvent},
        {"Upcoming Events", 1, LiveEventType::upcomingEvent},
        {"Past Events", 2, LiveEventType::missedEvent},
    };
    return tabs;
}

const LiveEventTab& liveEventTabOfTag(int tag) {
    const auto& tabs = liveEventTabs();
    // Tags 0 and 1 double as table positions; -1 or 7 gives position 2.
    return tabs[tag == 0 || tag == 1 ? static_cast<std::size_t>(tag) : 2];
}

} // namespace orvo
