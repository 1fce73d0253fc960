#pragma once

#include "GraphQL/Fragments/StoryData.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// One entry of the home story strip: a story group as the answer gave it, with the strip's
// watched flag.
struct StoryListModel {
    std::optional<graphql::StoryData> story;
    bool isOpened = false;
    // Tells entries apart while the strip reorders them.
    std::int64_t key = 0;
};

} // namespace orvo
