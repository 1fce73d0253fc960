#pragma once

#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <vector>

namespace orvo {

// What a competition category's grid shows: the videos of the pages received, where the paging
// stands, and whether a further page is on its way (the bottom indicator).
struct HomeTalentDetailState {
    static constexpr std::int64_t kPageLength = 100;

    std::vector<VideoTalentEntityModel> videos;
    PageCursor cursor{kPageLength};
    bool isLoadingMore = false;
};

} // namespace orvo
