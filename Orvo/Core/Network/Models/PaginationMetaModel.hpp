/*
 * Holds the strict form of the paging numbers, where one missing key makes the block undecodable.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// A paging block whose four numbers are all required.
struct PaginationMetaModel {
    // The zeros only initialise a default-constructed block; without `orDefault()` in the table
    // they don't stand in for missing keys.
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationMetaModel::currentPage),
                        kits::json::key("per_page", &PaginationMetaModel::perPage),
                        kits::json::key("total", &PaginationMetaModel::total),
                        kits::json::key("total_page", &PaginationMetaModel::totalPage));

    bool operator==(const PaginationMetaModel&) const = default;
};

} // namespace orvo
