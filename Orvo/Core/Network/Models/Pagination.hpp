/*
 * Holds paging numbers that may each be missing, for answers whose paging block can be partial.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// The paging block of list answers. Every field is optional.
struct Pagination {
    // Absent and 0 are distinct here, also in comparison, so test a value before calculating with
    // it.
    std::optional<std::int64_t> currentPage;
    std::optional<std::int64_t> perPage;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> totalPage;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &Pagination::currentPage),
        kits::json::key("per_page", &Pagination::perPage), kits::json::key("total", &Pagination::total),
        kits::json::key("total_page", &Pagination::totalPage));

    bool operator==(const Pagination&) const = default;
};

} // namespace orvo
