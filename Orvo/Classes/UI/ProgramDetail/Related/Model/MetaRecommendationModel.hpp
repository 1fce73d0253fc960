#pragma once

#include "Classes/UI/ProgramDetail/Related/Model/PaginationRecommendationModel.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The meta block of a recommendation list: all three fields required.
struct MetaRecommendationModel {
    PaginationRecommendationModel pagination;
    std::string imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaRecommendationModel::pagination),
                        kits::json::key("image_path", &MetaRecommendationModel::imagePath),
                        kits::json::key("video_path", &MetaRecommendationModel::videoPath));

    bool operator==(const MetaRecommendationModel&) const = default;
};

} // namespace orvo
