#pragma once

#include "Core/Network/Models/AllStoryItemModel.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"
#include "Core/Network/Models/LiveEventDetailsData.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "GraphQL/Fragments/StoryDetailData.hpp"

#include <cstdint>
#include <variant>

namespace orvo {

// A story of a programme's story group: the group and the position of the story in it.
struct StoryLineUpContent {
    AllStoryItemModel item;
    std::int64_t index = 0;
};

// A story of the story strip, with its position.
struct StoryContent {
    graphql::StoryDetailData story;
    std::int64_t index = 0;
};

// The item a player shows, as the video-quality content information reads it: a programme, a
// live event, a story, a short video, or nothing the reports know.
using ConvivaContent = std::variant<std::monostate, ItemProgramDetailModel, LiveEventDetailsData,
                                    StoryLineUpContent, StoryContent, VideoTalentEntityModel>;

} // namespace orvo
