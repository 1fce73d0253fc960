#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging block of the ad-durations answer: unlike the shared one, all four numbers are required.
struct PaginationNPlayerModel {
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationNPlayerModel::currentPage),
                        kits::json::key("per_page", &PaginationNPlayerModel::perPage),
                        kits::json::key("total", &PaginationNPlayerModel::total),
                        kits::json::key("total_page", &PaginationNPlayerModel::totalPage));

    bool operator==(const PaginationNPlayerModel&) const = default;
};

} // namespace orvo
