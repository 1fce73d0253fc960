#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// Live television: a channel's schedule, its live stream link, the live events not on air, and
// sending a chat line. Each GET case forms its whole address, query included; the device id travels
// as "appierid". Every case is signed with the stored token.
struct LiveTVApi : EndpointTarget<LiveTVApi> {
    // GET v1 /epg?date=…&channel=…&appierid=…
    struct schedule {
        std::string date, channel;
    };
    // GET v1 /live-event/{id}/url?appierid=…
    struct getTvLink {
        std::int64_t id = 0;
    };
    // GET v2 /live-event?type=non%20on%20air&page=…&length=…
    struct listLiveEvent {
        std::int64_t page = 0, length = 0;
    };
    // POST v1 /chat/{channelId} with {"msg","avatar","user"}.
    struct sendChat {
        std::int64_t channelId = 0;
        std::string msg, avatar, user;
    };
    // GET v2 /epg?channel=…&appierid=…
    struct newSchedule {
        std::string channel;
    };

    using Case = std::variant<schedule, getTvLink, listLiveEvent, sendChat, newSchedule>;

    Case value;

    template <CaseOf<Case> C> LiveTVApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
