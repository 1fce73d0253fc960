#pragma once

#include "Core/Network/Models/Pagination.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of home-page content answers; `imagePath` is the base of every item image path.
struct MetaHomePageModel {
    std::optional<Pagination> pagination;
    std::string imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaHomePageModel::pagination),
                        kits::json::key("image_path", &MetaHomePageModel::imagePath),
                        kits::json::key("video_path", &MetaHomePageModel::videoPath));

    bool operator==(const MetaHomePageModel&) const = default;
};

} // namespace orvo
