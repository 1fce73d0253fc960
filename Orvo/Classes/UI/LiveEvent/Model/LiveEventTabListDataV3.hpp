#pragma once

#include "Classes/UI/LiveEvent/Model/DataEventHome.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"
#include "Core/Network/Models/StatusEventHome.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// One tab's list of the live-event screen; its "data" is required (an empty list is fine).
struct LiveEventTabListDataV3 {
    std::vector<DataEventHome> data;
    std::optional<MetaEventHome> meta;
    std::optional<StatusEventHome> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &LiveEventTabListDataV3::data),
                        kits::json::key("meta", &LiveEventTabListDataV3::meta),
                        kits::json::key("status", &LiveEventTabListDataV3::status));

    bool operator==(const LiveEventTabListDataV3&) const = default;
};

} // namespace orvo
