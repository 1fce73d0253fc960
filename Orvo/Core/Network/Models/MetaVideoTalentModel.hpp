#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// Where a page of short videos stands in the whole list; every field required.
struct PaginationVideoTalentModel {
    std::int64_t currentPage = 0;
    std::int64_t perPage = 0;
    std::int64_t total = 0;
    std::int64_t totalPage = 0;

    using M = PaginationVideoTalentModel;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &M::currentPage), kits::json::key("per_page", &M::perPage),
        kits::json::key("total", &M::total), kits::json::key("total_page", &M::totalPage));

    bool operator==(const PaginationVideoTalentModel&) const = default;
};

// The ad intervals the service sends with video lists; carried, never acted on.
struct AdsIntervalModel {
    std::int64_t userSearchLine = 0;
    std::int64_t videoSearchLine = 0;
    std::int64_t videoLine = 0;

    using M = AdsIntervalModel;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("user_search_line", &M::userSearchLine),
                        kits::json::key("video_search_line", &M::videoSearchLine),
                        kits::json::key("video_line", &M::videoLine));

    bool operator==(const AdsIntervalModel&) const = default;
};

// The meta block of the video answers: a present block must carry a full page block.
struct MetaVideoTalentModel {
    PaginationVideoTalentModel pagination;
    std::optional<AdsIntervalModel> adsInterval;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaVideoTalentModel::pagination),
                        kits::json::key("ads_interval", &MetaVideoTalentModel::adsInterval));

    bool operator==(const MetaVideoTalentModel&) const = default;
};

// The meta block of a competition's pinned videos.
struct MetaPinnedVideoTalentModel {
    std::int64_t total = 0;
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("total", &MetaPinnedVideoTalentModel::total),
                        kits::json::key("image_path", &MetaPinnedVideoTalentModel::imagePath));

    bool operator==(const MetaPinnedVideoTalentModel&) const = default;
};

} // namespace orvo
