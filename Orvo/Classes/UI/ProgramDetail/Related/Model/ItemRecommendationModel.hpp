#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One recommended programme; its pictures are paths below the meta image path.
struct ItemRecommendationModel {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> iconImage;
    std::optional<std::string> potraitImage;
    std::optional<std::string> type;
    std::optional<double> createdAt;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &ItemRecommendationModel::id),
                        kits::json::key("title", &ItemRecommendationModel::title),
                        kits::json::key("icon_image", &ItemRecommendationModel::iconImage),
                        kits::json::key("portrait_image", &ItemRecommendationModel::potraitImage),
                        kits::json::key("type", &ItemRecommendationModel::type),
                        kits::json::key("created_at", &ItemRecommendationModel::createdAt));

    bool operator==(const ItemRecommendationModel&) const = default;
};

} // namespace orvo
