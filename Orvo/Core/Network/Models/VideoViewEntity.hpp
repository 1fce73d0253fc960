#pragma once

#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

namespace orvo {

// A video's view count after a view; "video_id" is read before "total".
struct VideoViewModel {
    std::int64_t total = 0;
    std::int64_t id = 0;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("video_id", &VideoViewModel::id),
                                                     kits::json::key("total", &VideoViewModel::total));

    bool operator==(const VideoViewModel&) const = default;
};

// The answer of the view request.
struct VideoViewEntity {
    std::optional<VideoViewModel> data;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VideoViewEntity::data),
                                                     kits::json::key("status", &VideoViewEntity::status));

    bool operator==(const VideoViewEntity&) const = default;
};

} // namespace orvo
