#pragma once

#include "Classes/UI/ProgramDetail/Related/Model/ItemRecommendationModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/MetaRecommendationModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// A list of recommended programmes: only the status block is required.
struct RecommendationModel {
    std::optional<std::vector<ItemRecommendationModel>> data;
    std::optional<MetaRecommendationModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &RecommendationModel::data),
                                                     kits::json::key("meta", &RecommendationModel::meta),
                                                     kits::json::key("status", &RecommendationModel::status));

    bool operator==(const RecommendationModel&) const = default;
};

} // namespace orvo
