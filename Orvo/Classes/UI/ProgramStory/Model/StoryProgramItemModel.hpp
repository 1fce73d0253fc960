/*
 * Pairs each JSON key of a story entry with the member it fills; the texts are optional, so a
 * missing value stays distinct from an empty one.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One story item of a programme: a video when `linkVideo` is present (even empty), else a picture.
struct StoryProgramItemModel {
    std::int64_t id = 0;
    std::int64_t programId = 0;
    std::optional<std::string> programTitle;
    std::optional<std::string> programImage;
    std::optional<std::string> title;
    std::optional<std::string> storyImage;
    std::optional<std::string> linkVideo;
    std::optional<std::string> linkUrl;
    std::optional<std::string> releaseDate;

    // Keys are tied to members by pointer, so renaming a member leaves the JSON name alone; a new
    // member needs its own entry here to take part.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &StoryProgramItemModel::id),
                        kits::json::key("program_id", &StoryProgramItemModel::programId),
                        kits::json::key("program_title", &StoryProgramItemModel::programTitle),
                        kits::json::key("program_img", &StoryProgramItemModel::programImage),
                        kits::json::key("title", &StoryProgramItemModel::title),
                        kits::json::key("story_img", &StoryProgramItemModel::storyImage),
                        kits::json::key("link_video", &StoryProgramItemModel::linkVideo),
                        kits::json::key("link_url", &StoryProgramItemModel::linkUrl),
                        kits::json::key("release_date", &StoryProgramItemModel::releaseDate));

    // Tests presence, not content: a link of "" still counts as a video, and its address is then
    // the video base path alone.
    bool isVideo() const { return linkVideo.has_value(); }

    bool operator==(const StoryProgramItemModel&) const = default;
};

} // namespace orvo
