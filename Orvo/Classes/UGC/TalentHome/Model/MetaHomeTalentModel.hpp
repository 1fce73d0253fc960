#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <tuple>

namespace orvo {

// The page block of the home answers; every field required.
struct PaginationHomeTalentModel {
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    using M = PaginationHomeTalentModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &M::currentPage), kits::json::key("per_page", &M::perPage),
        kits::json::key("total", &M::total), kits::json::key("total_page", &M::totalPage));

    bool operator==(const PaginationHomeTalentModel&) const = default;
};

// A present meta block must carry its page block.
struct MetaHomeTalentModel {
    PaginationHomeTalentModel pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaHomeTalentModel::pagination));

    bool operator==(const MetaHomeTalentModel&) const = default;
};

} // namespace orvo
