#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// A competition of the short-video competition lists.
struct CompetitionTalentEntityModel {
    std::int64_t id = 0;
    std::string title;
    std::string thumbnail;
    std::string startDate;
    std::string endDate;
    std::string type;
    bool leaderboard = false;
    bool join = false;
    std::int64_t sorting = 0;

    bool operator==(const CompetitionTalentEntityModel&) const = default;
};

} // namespace orvo
