#pragma once

#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace orvo {

// What a competition category's grid shows: the videos of the pages received, where the paging
// stands, and how the page asked for last went (none until asked; on its way, the number of videos
// it added, or the failure's text: a refused page's is the service's text).
struct HomeTalentDetailState {
    static constexpr std::int64_t kPageLength = 100;

    std::vector<VideoTalentEntityModel> videos;
    PageCursor cursor{kPageLength};
    std::optional<LoadState<std::size_t>> lastPage;

    // A further page is on its way: the bottom indicator runs.
    bool isLoadingMore() const { return lastPage && lastPage->isLoading() && !videos.empty(); }
};

} // namespace orvo
