/*
 * Groups what a whole search page shares: its place in the paging and the paths for its pictures
 * and videos.
 */
#pragma once

#include "Classes/UI/Explore/Model/PaginationExploreSearchModel.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The meta block of a keyword search: all three fields required.
struct MetaExploreSearchModel {
    PaginationExploreSearchModel pagination;
    // Item pictures are named relative to this path, so a hit's file name alone is no full
    // address.
    std::string imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaExploreSearchModel::pagination),
                        kits::json::key("image_path", &MetaExploreSearchModel::imagePath),
                        kits::json::key("video_path", &MetaExploreSearchModel::videoPath));

    bool operator==(const MetaExploreSearchModel&) const = default;
};

} // namespace orvo
