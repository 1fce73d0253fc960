#pragma once

#include "Core/Network/Models/Pagination.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of list and detail answers: paging and the base paths of their images and videos.
// Every field is optional; the records that embed it decide whether the block itself is required.
struct Meta {
    std::optional<Pagination> pagination;
    std::optional<std::string> imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("pagination", &Meta::pagination),
                                                     kits::json::key("image_path", &Meta::imagePath),
                                                     kits::json::key("video_path", &Meta::videoPath));

    bool operator==(const Meta&) const = default;
};

} // namespace orvo
