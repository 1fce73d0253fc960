#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// Where an uploaded short video stands at the service; "ready" once it is published.
struct UploadStatusVideo {
    std::optional<std::int64_t> id;
    std::optional<std::string> status;
    std::optional<std::string> videoId;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &UploadStatusVideo::id), kits::json::key("status", &UploadStatusVideo::status),
        kits::json::key("video_id", &UploadStatusVideo::videoId));

    bool isPublished() const { return status == "ready"; }
    bool operator==(const UploadStatusVideo&) const = default;
};

} // namespace orvo
