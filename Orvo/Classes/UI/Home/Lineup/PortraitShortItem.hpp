#pragma once

#include "GraphQL/Fragments/StoryData.hpp"

#include <optional>

namespace orvo {

// One card of the portrait-short row: a story group, and whether the viewer has moved on from it.
struct PortraitShortItem {
    std::optional<graphql::StoryData> storyData;
    bool isOpened = false;
};

} // namespace orvo
