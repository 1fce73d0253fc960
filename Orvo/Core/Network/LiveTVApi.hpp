#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The live-TV requests: a channel's schedule grouped by day and a channel's live stream link. Each
// case forms its whole address, query included; the device id travels as "appierid".
struct LiveTVApi : EndpointTarget<LiveTVApi> {
    // GET v1 /live-event/{id}/url?appierid=…
    struct getTvLink {
        std::int64_t id = 0;
    };
    // GET v2 /epg?channel=code&appierid=…
    struct newSchedule {
        std::string channel;
    };

    using Case = std::variant<getTvLink, newSchedule>;

    Case value;

    template <CaseOf<Case> C> LiveTVApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
