#pragma once

#include "Classes/UGC/TalentCompetitionDetail/Model/TalentLeaderEntityModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <tuple>
#include <vector>

namespace orvo {

// The answer of the leaderboard request; "data" may be empty but not missing.
struct TalentLeaderEntity {
    std::vector<TalentLeaderEntityModel> data;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &TalentLeaderEntity::data),
                                                     kits::json::key("status", &TalentLeaderEntity::status));

    bool operator==(const TalentLeaderEntity&) const = default;
};

} // namespace orvo
