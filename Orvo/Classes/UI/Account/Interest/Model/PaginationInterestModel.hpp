#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The paging block of the genre list: both required.
struct PaginationInterestModel {
    std::int64_t currentPage = 0;
    std::int64_t total = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("current_page", &PaginationInterestModel::currentPage),
                        kits::json::key("total", &PaginationInterestModel::total));

    bool operator==(const PaginationInterestModel&) const = default;
};

} // namespace orvo
