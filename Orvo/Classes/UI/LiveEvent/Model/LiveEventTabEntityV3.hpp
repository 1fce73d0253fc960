/*
 * Decodes the answer that brings the tab lists together, with a meta and a status for the answer
 * as a whole.
 */
#pragma once

#include "Classes/UI/LiveEvent/Model/LiveEventTabListV3.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"
#include "Core/Network/Models/StatusEventHome.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer with all three tab lists of the live-event screen.
struct LiveEventTabEntityV3 {
    // May be absent as a whole, but once present it needs all three lists: one missing fails the
    // decoding.
    std::optional<LiveEventTabListV3> data;
    std::optional<MetaEventHome> meta;
    std::optional<StatusEventHome> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &LiveEventTabEntityV3::data),
                        kits::json::key("meta", &LiveEventTabEntityV3::meta),
                        kits::json::key("status", &LiveEventTabEntityV3::status));

    bool operator==(const LiveEventTabEntityV3&) const = default;
};

} // namespace orvo
