/*
 * Keeps the four paging figures of a page together and binds them to their JSON names.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging figures of an exclusive item page; every key is required.
struct PaginationExclusivePageModel {
    std::int64_t perPage = 0;
    std::int64_t currentPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    // Pairs a JSON name with a member pointer, so a member can be renamed without changing the
    // JSON as long as its string stays.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("per_page", &PaginationExclusivePageModel::perPage),
                        kits::json::key("current_page", &PaginationExclusivePageModel::currentPage),
                        kits::json::key("total", &PaginationExclusivePageModel::total),
                        kits::json::key("total_page", &PaginationExclusivePageModel::totalPage));

    bool operator==(const PaginationExclusivePageModel&) const = default;
};

} // namespace orvo
