/*
 * Holds one story as plain values, with a key table that ties each member to its JSON name, and
 * derives the swipe action from its raw text on request.
 */
#pragma once

#include "Core/Network/Models/SwipeType.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One story (snap) of a programme's story group in a story line-up answer.
struct AllStoryItemDetailModel {
    // The one member that is not optional, so a story without an id cannot be told from one with
    // id 0 once default-constructed.
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> storyImage;
    std::optional<std::string> linkVideo;
    std::optional<double> releaseDate;
    std::optional<std::string> backgroundType;
    std::optional<std::string> colorCode;
    // Kept as raw text, so a kind unknown to SwipeType stays readable here; swipeTypeValue() does
    // the mapping.
    std::optional<std::string> swipeType;
    std::optional<std::string> swipeValue;
    std::optional<std::string> channel;
    std::optional<std::string> catchupDate;

    // A new member must be listed here too, or it is not coded to or from JSON.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &AllStoryItemDetailModel::id),
                        kits::json::key("title", &AllStoryItemDetailModel::title),
                        kits::json::key("story_img", &AllStoryItemDetailModel::storyImage),
                        kits::json::key("link_video", &AllStoryItemDetailModel::linkVideo),
                        kits::json::key("release_date", &AllStoryItemDetailModel::releaseDate),
                        kits::json::key("bg_type", &AllStoryItemDetailModel::backgroundType),
                        kits::json::key("color_code", &AllStoryItemDetailModel::colorCode),
                        kits::json::key("swipe_type", &AllStoryItemDetailModel::swipeType),
                        kits::json::key("swipe_value", &AllStoryItemDetailModel::swipeValue),
                        kits::json::key("channel", &AllStoryItemDetailModel::channel),
                        kits::json::key("catchup_date", &AllStoryItemDetailModel::catchupDate));

    // The action kind by its exact raw text; absent or any other text is DEFAULT.
    SwipeType swipeTypeValue() const {
        // The orvo:: prefix is required: inside the struct, swipeType names the member, which
        // hides the free function.
        return swipeType ? orvo::swipeType(*swipeType).value_or(SwipeType::DEFAULT) : SwipeType::DEFAULT;
    }

    // Compares the raw members, so a story with no swipe type differs from one with an unknown
    // text, though both map to DEFAULT.
    bool operator==(const AllStoryItemDetailModel&) const = default;
};

} // namespace orvo
