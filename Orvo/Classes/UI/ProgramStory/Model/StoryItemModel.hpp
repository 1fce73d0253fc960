#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One programme that has stories; its picture is a name relative to the list's `imagePath`.
struct StoryItemModel {
    std::int64_t programId = 0;
    std::optional<std::string> programTitle;
    std::optional<std::string> programImage;
    std::int64_t totalStory = 0;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &StoryItemModel::programId),
                        kits::json::key("program_title", &StoryItemModel::programTitle),
                        kits::json::key("program_img", &StoryItemModel::programImage),
                        kits::json::key("total_story", &StoryItemModel::totalStory));

    bool operator==(const StoryItemModel&) const = default;
};

} // namespace orvo
