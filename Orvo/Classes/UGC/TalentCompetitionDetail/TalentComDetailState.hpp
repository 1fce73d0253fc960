#pragma once

#include "App/Upload/CompetitionJoin.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentComDetailEntity.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentLeaderEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a competition's detail page shows: the header and description, the video grid (pinned
// videos first, then the pages, or the error cell), the leaderboard, the selected tab, and where
// the join and upload road stands.
struct TalentComDetailState {
    // The page hides behind its spinner until the first answers come.
    bool isLoading = false;
    // A failed reload keeps the detail the page showed.
    LoadState<TalentComDetailEntityModel> detail = LoadState<TalentComDetailEntityModel>::loading();
    std::vector<VideoTalentEntityModel> videos;
    // The error cell's text (an empty text still shows the cell); none shows the videos or
    // "No Videos".
    std::optional<std::string> gridError;
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    // A further page is on its way.
    bool isLoadingMore = false;
    // Just after the first page came, a pull asks for nothing.
    bool isPagingPaused = false;
    std::vector<TalentLeaderEntityModel> contestants;
    // Which tab shows: 0 detail, 1 videos, 2 leaderboard.
    int selectedTab = 0;
    CompetitionJoin join;

    // The competition the shown detail is about.
    std::optional<std::int64_t> shownCompetitionId() const {
        if (const auto* shown = detail.value())
            return shown->id;
        return std::nullopt;
    }
};

} // namespace orvo
