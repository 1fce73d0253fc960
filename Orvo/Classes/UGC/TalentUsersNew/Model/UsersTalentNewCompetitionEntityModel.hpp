#pragma once

#include "Classes/UGC/TalentCompetitionDetail/Model/Contestant.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One competition the signed-in user entered: the user's place, votes and standing in it.
struct UsersTalentNewCompetitionEntityModel {
    Competition competition;
    Contestant contestant;
    std::int64_t rank = 0;
    std::int64_t vote = 0;
    // The standing as the service words it ("passed", "joined", "lose", or anything else).
    std::string status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition", &UsersTalentNewCompetitionEntityModel::competition),
                        kits::json::key("contestant", &UsersTalentNewCompetitionEntityModel::contestant),
                        kits::json::key("rank", &UsersTalentNewCompetitionEntityModel::rank),
                        kits::json::key("vote", &UsersTalentNewCompetitionEntityModel::vote),
                        kits::json::key("status", &UsersTalentNewCompetitionEntityModel::status));

    bool operator==(const UsersTalentNewCompetitionEntityModel&) const = default;
};

} // namespace orvo
