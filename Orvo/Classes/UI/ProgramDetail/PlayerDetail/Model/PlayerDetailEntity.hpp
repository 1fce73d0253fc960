#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/Model/PlayerDetailEntityModel.hpp"
#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A player-detail list: items, meta and status, each of which may be absent (the status too).
struct PlayerDetailEntity {
    std::optional<std::vector<PlayerDetailEntityModel>> data;
    std::optional<Meta> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &PlayerDetailEntity::data),
                                                     kits::json::key("meta", &PlayerDetailEntity::meta),
                                                     kits::json::key("status", &PlayerDetailEntity::status));

    bool operator==(const PlayerDetailEntity&) const = default;
};

} // namespace orvo
