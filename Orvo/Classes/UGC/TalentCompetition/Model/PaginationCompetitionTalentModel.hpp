#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging block of a competition list; the lists are not paged and nothing reads it.
struct PaginationCompetitionTalentModel {
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationCompetitionTalentModel::currentPage),
                        kits::json::key("per_page", &PaginationCompetitionTalentModel::perPage),
                        kits::json::key("total", &PaginationCompetitionTalentModel::total),
                        kits::json::key("total_page", &PaginationCompetitionTalentModel::totalPage));

    bool operator==(const PaginationCompetitionTalentModel&) const = default;
};

// The meta block of a competition list: its paging, required inside "meta".
struct MetaCompetitionTalentModel {
    PaginationCompetitionTalentModel pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaCompetitionTalentModel::pagination));

    bool operator==(const MetaCompetitionTalentModel&) const = default;
};

} // namespace orvo
