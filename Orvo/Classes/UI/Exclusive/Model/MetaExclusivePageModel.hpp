#pragma once

#include "Classes/UI/Exclusive/Model/PaginationExclusivePageModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of an exclusive item page: "pagination" and "video_path" are required.
struct MetaExclusivePageModel {
    PaginationExclusivePageModel pagination;
    std::optional<std::string> imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaExclusivePageModel::pagination),
                        kits::json::key("image_path", &MetaExclusivePageModel::imagePath),
                        kits::json::key("video_path", &MetaExclusivePageModel::videoPath));

    bool operator==(const MetaExclusivePageModel&) const = default;
};

} // namespace orvo
