/*
 * Binds the answer of a genre list to its JSON keys, so that items, paging data and status travel
 * as one value that can be compared.
 */
#pragma once

#include "Classes/UI/Explore/Model/ItemGenreCategoryModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/MetaRecommendationModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer of the genre lists: only the status block is required.
struct GenreCategoryModel {
    // Unset when the answer carries no list, which differs from an empty list; test it before
    // reading items.
    std::optional<std::vector<ItemGenreCategoryModel>> data;
    std::optional<MetaRecommendationModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &GenreCategoryModel::data),
                                                     kits::json::key("meta", &GenreCategoryModel::meta),
                                                     kits::json::key("status", &GenreCategoryModel::status));

    bool operator==(const GenreCategoryModel&) const = default;
};

} // namespace orvo
