/*
 * Decodes a list answer whose three parts may each be absent, so a reader has to check a part
 * before using it.
 */
#pragma once

#include "Classes/UI/LiveEvent/Model/DataEventHome.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"
#include "Core/Network/Models/StatusEventHome.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of one live-event home list (now playing, upcoming or past).
struct LiveEventHomeEntity {
    // An absent list and an empty one are different values here, while LiveEventTabListDataV3
    // requires its list.
    std::optional<std::vector<DataEventHome>> data;
    std::optional<MetaEventHome> meta;
    std::optional<StatusEventHome> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &LiveEventHomeEntity::data),
                                                     kits::json::key("meta", &LiveEventHomeEntity::meta),
                                                     kits::json::key("status", &LiveEventHomeEntity::status));

    bool operator==(const LiveEventHomeEntity&) const = default;
};

} // namespace orvo
