#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a competition category's grid is opened with: the tapped tab and section, or (from a link)
// the competition's and category's ids and the title.
struct HomeTalentDetailInput {
    std::optional<HomeTalentEntityModel> talent;
    std::optional<HomeTalentDescriptionModel> talentDetail;
    std::int64_t competitionID = 0;
    std::int64_t categoryID = 0;
    std::string headerName;
    bool isFromLink = false;
};

// What a competition category's grid was opened with and what it shows: the videos of the pages received,
// where the paging stands, and how the page asked for last went (none until asked; on its way, the number of
// videos it added, or the failure's text: a refused page's is the service's text).
struct HomeTalentDetailState {
    static constexpr std::int64_t kPageLength = 100;

    HomeTalentDetailInput opened;

    std::vector<VideoTalentEntityModel> videos;
    PageCursor cursor{kPageLength};
    std::optional<LoadState<std::size_t>> lastPage;

    // A further page is on its way: the bottom indicator runs.
    bool isLoadingMore() const { return lastPage && lastPage->isLoading() && !videos.empty(); }
};

} // namespace orvo
