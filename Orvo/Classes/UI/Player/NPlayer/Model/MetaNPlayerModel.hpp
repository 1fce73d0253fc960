#pragma once

#include "Classes/UI/Player/NPlayer/Model/PaginationNPlayerModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the ad-durations answer: paging and image path required, video path optional.
struct MetaNPlayerModel {
    PaginationNPlayerModel pagination;
    std::string imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaNPlayerModel::pagination),
                        kits::json::key("image_path", &MetaNPlayerModel::imagePath),
                        kits::json::key("video_path", &MetaNPlayerModel::videoPath));

    bool operator==(const MetaNPlayerModel&) const = default;
};

} // namespace orvo
