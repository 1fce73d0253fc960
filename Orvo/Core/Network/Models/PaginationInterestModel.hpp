#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The short paging block of the genre list and the all-bookmarks answer: both numbers required.
struct PaginationInterestModel {
    std::int64_t currentPage = 0;
    std::int64_t total = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationInterestModel::currentPage),
                        kits::json::key("total", &PaginationInterestModel::total));

    bool operator==(const PaginationInterestModel&) const = default;
};

} // namespace orvo
