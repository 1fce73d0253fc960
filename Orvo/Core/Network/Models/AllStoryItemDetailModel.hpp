#pragma once

#include <optional>
#include <string>

namespace orvo {

// One story of a programme's story group. Holds the fields the video-quality reports read so far.
struct AllStoryItemDetailModel {
    std::optional<std::string> title;

    bool operator==(const AllStoryItemDetailModel&) const = default;
};

} // namespace orvo
