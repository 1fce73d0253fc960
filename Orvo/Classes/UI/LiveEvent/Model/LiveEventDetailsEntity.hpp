#pragma once

#include "Core/Network/Models/LiveEventDetailsData.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The answer of a live or missed event's stream-link request; a success only with status code 0.
struct LiveEventDetailsEntity {
    std::optional<LiveEventDetailsData> data;
    std::optional<Meta> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &LiveEventDetailsEntity::data),
                        kits::json::key("meta", &LiveEventDetailsEntity::meta),
                        kits::json::key("status", &LiveEventDetailsEntity::status));

    bool operator==(const LiveEventDetailsEntity&) const = default;
};

} // namespace orvo
