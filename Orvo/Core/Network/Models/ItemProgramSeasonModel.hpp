#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// One season of a programme: its number and how many episodes it has. All keys are required.
struct ItemProgramSeasonModel {
    std::int64_t programId = 0;
    std::int64_t season = 0;
    std::int64_t totalEpisode = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &ItemProgramSeasonModel::programId),
                        kits::json::key("season", &ItemProgramSeasonModel::season),
                        kits::json::key("total_episode", &ItemProgramSeasonModel::totalEpisode));

    bool operator==(const ItemProgramSeasonModel&) const = default;
};

} // namespace orvo
