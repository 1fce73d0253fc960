#pragma once

#include "Core/Network/Models/AllStoryItemDetailModel.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A programme's story group. Holds the fields the video-quality reports read so far.
struct AllStoryItemModel {
    std::optional<std::string> programTitle;
    std::optional<std::vector<AllStoryItemDetailModel>> story;

    bool operator==(const AllStoryItemModel&) const = default;
};

} // namespace orvo
