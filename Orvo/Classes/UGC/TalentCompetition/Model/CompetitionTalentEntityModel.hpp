#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// A competition of the short-video competition lists. Every key is required.
struct CompetitionTalentEntityModel {
    std::int64_t id = 0;
    std::string title;
    std::string thumbnail;
    std::string startDate; // "yyyy-MM-dd'T'HH:mm:ss'Z'", read as a wall-clock time
    std::string endDate;
    std::string type;
    bool leaderboard = false;
    bool join = false;
    std::int64_t sorting = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("competition_id", &CompetitionTalentEntityModel::id),
                        kits::json::key("title", &CompetitionTalentEntityModel::title),
                        kits::json::key("thumbnail", &CompetitionTalentEntityModel::thumbnail),
                        kits::json::key("start_date", &CompetitionTalentEntityModel::startDate),
                        kits::json::key("end_date", &CompetitionTalentEntityModel::endDate),
                        kits::json::key("type", &CompetitionTalentEntityModel::type),
                        kits::json::key("leaderboard", &CompetitionTalentEntityModel::leaderboard),
                        kits::json::key("join", &CompetitionTalentEntityModel::join),
                        kits::json::key("sorting", &CompetitionTalentEntityModel::sorting));

    // The start date in `format`; none when the start date does not read.
    std::optional<std::string> formattedStartDate(const std::string& format) const;
    // "dd MMM yyyy", "MMM yyyy" and "dd MMM yyyy" of the end date.
    std::optional<std::string> startDateText() const;
    std::optional<std::string> startMonthText() const;
    std::optional<std::string> endDateText() const;

    bool operator==(const CompetitionTalentEntityModel&) const = default;
};

} // namespace orvo
