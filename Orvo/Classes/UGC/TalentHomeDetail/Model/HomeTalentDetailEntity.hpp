/*
 * Maps one page of a home category's video list from JSON onto plain structs, through `jsonKeys`
 * tuples that bind each JSON name to a member. The page numbers sit two levels down, under "meta"
 * and then "pagination", beside the rows and the status. Those three top-level parts are optional,
 * so a reader has to test each one before using it.
 */
#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The page block of the home detail list; every field required.
struct PaginationHomeTalentDetailModel {
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    using M = PaginationHomeTalentDetailModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &M::currentPage), kits::json::key("per_page", &M::perPage),
        kits::json::key("total", &M::total), kits::json::key("total_page", &M::totalPage));

    bool operator==(const PaginationHomeTalentDetailModel&) const = default;
};

// `pagination` is a plain member, not an optional, so code that holds a meta can read the page
// numbers without a further test.
struct MetaHomeTalentDetailModel {
    PaginationHomeTalentDetailModel pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaHomeTalentDetailModel::pagination));

    bool operator==(const MetaHomeTalentDetailModel&) const = default;
};

// The answer of one page of a home category's videos.
struct HomeTalentDetailEntity {
    // An absent list stays distinct from an empty one: nullopt against a vector of size 0, which
    // operator== treats as different.
    std::optional<std::vector<VideoTalentEntityModel>> data;
    std::optional<MetaHomeTalentDetailModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &HomeTalentDetailEntity::data),
                        kits::json::key("meta", &HomeTalentDetailEntity::meta),
                        kits::json::key("status", &HomeTalentDetailEntity::status));

    bool operator==(const HomeTalentDetailEntity&) const = default;
};

} // namespace orvo
