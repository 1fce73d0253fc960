#pragma once

#include "Classes/UGC/TalentCompetitionDetail/Model/Contestant.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// One leaderboard row, shown in the order and with the rank the service sends.
struct TalentLeaderEntityModel {
    Contestant contestant;
    std::int64_t rank = 0;
    std::int64_t vote = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("contestant", &TalentLeaderEntityModel::contestant),
                        kits::json::key("rank", &TalentLeaderEntityModel::rank),
                        kits::json::key("vote", &TalentLeaderEntityModel::vote));

    // The rank label: "ke-" and the rank; from the third character on it is set small and raised.
    std::string rankText() const { return "ke-" + std::to_string(rank); }
    std::string voteText() const { return std::to_string(vote); }

    bool operator==(const TalentLeaderEntityModel&) const = default;
};

} // namespace orvo
