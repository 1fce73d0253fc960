#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging block of the related programmes: all four required; no screen reads them.
struct PaginationRecommendationModel {
    std::int64_t perPage = 0;
    std::int64_t currentPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("per_page", &PaginationRecommendationModel::perPage),
                        kits::json::key("current_page", &PaginationRecommendationModel::currentPage),
                        kits::json::key("total", &PaginationRecommendationModel::total),
                        kits::json::key("total_page", &PaginationRecommendationModel::totalPage));

    bool operator==(const PaginationRecommendationModel&) const = default;
};

} // namespace orvo
