/*
 * Holds the position of one search page within all hits, read from four integer JSON keys.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging block of a keyword search: all four required.
struct PaginationExploreSearchModel {
    // The zeros stand only in a value built in code; a decoded block has all four numbers from the
    // answer, so zero there is the service's own.
    std::int64_t perPage = 0;
    std::int64_t currentPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("per_page", &PaginationExploreSearchModel::perPage),
                        kits::json::key("current_page", &PaginationExploreSearchModel::currentPage),
                        kits::json::key("total", &PaginationExploreSearchModel::total),
                        kits::json::key("total_page", &PaginationExploreSearchModel::totalPage));

    bool operator==(const PaginationExploreSearchModel&) const = default;
};

} // namespace orvo
