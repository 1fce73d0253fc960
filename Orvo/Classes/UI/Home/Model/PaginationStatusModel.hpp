#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// Whether a REST lineup shown as a table row offers more pages: the last page asked for, per
// lineup. Stored as a list under "paginationStatusModelArray", one entry per lineup.
struct PaginationStatusModel {
    std::int64_t homepageId = 0;
    std::int64_t currentPage = 0;
    bool canLoadMore = false;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("homepageId", &PaginationStatusModel::homepageId),
                        kits::json::key("currentPage", &PaginationStatusModel::currentPage),
                        kits::json::key("canLoadMore", &PaginationStatusModel::canLoadMore));

    bool operator==(const PaginationStatusModel&) const = default;
};

} // namespace orvo
