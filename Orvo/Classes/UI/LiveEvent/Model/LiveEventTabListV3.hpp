#pragma once

#include "Classes/UI/LiveEvent/Model/LiveEventTabListDataV3.hpp"
#include "kits/json/Key.hpp"

#include <tuple>

namespace orvo {

// The three lists of the live-event screen's tabs; all three are required.
struct LiveEventTabListV3 {
    LiveEventTabListDataV3 pastEvent;
    LiveEventTabListDataV3 upcomingEvent;
    LiveEventTabListDataV3 nowPlayingEvent;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("past_event", &LiveEventTabListV3::pastEvent),
                        kits::json::key("upcoming_event", &LiveEventTabListV3::upcomingEvent),
                        kits::json::key("now_playing_event", &LiveEventTabListV3::nowPlayingEvent));

    bool operator==(const LiveEventTabListV3&) const = default;
};

} // namespace orvo
