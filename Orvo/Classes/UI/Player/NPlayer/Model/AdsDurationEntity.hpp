#pragma once

#include "Classes/UI/Player/NPlayer/Model/AdsDurationEntityModel.hpp"
#include "Classes/UI/Player/NPlayer/Model/MetaNPlayerModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer to the ad-durations request. The status block is required; a present meta block must
// be complete.
struct AdsDurationEntity {
    std::optional<std::vector<AdsDurationEntityModel>> data;
    std::optional<MetaNPlayerModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &AdsDurationEntity::data),
                                                     kits::json::key("meta", &AdsDurationEntity::meta),
                                                     kits::json::key("status", &AdsDurationEntity::status));

    bool operator==(const AdsDurationEntity&) const = default;
};

} // namespace orvo
