#pragma once

#include "Core/Network/Models/PaginationMetaModel.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The meta block of story answers: the base paths put in front of picture and video names.
struct MetaStoryModel {
    PaginationMetaModel pagination;
    std::string imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaStoryModel::pagination),
                        kits::json::key("image_path", &MetaStoryModel::imagePath),
                        kits::json::key("video_path", &MetaStoryModel::videoPath));

    bool operator==(const MetaStoryModel&) const = default;
};

} // namespace orvo
