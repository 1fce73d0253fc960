#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A channel's schedule of one day and the stream link of one catch-up recording. Each case forms
// its whole address, query included; the device id travels as "appierid".
struct ItemCatchUpTVApi : EndpointTarget<ItemCatchUpTVApi> {
    // GET /epg?date=yyyy-MM-dd&channel=code&appierid=…
    struct schedule {
        std::string date, channel;
    };
    // GET /epg/{id}?appierid=…
    struct getLink {
        std::int64_t id = 0;
    };

    using Case = std::variant<schedule, getLink>;

    Case value;

    template <CaseOf<Case> C> ItemCatchUpTVApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
