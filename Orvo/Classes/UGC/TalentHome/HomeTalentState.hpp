#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstdint>
#include <vector>

namespace orvo {

// What the short-video home shows: the competition tabs, the selected one, the sections of its
// pages received, where their paging stands and which indicators run.
struct HomeTalentState {
    // Sections: the first page asks for 100, later pages keep that length.
    static constexpr std::int64_t kSectionPageLength = 100;
    using Competitions = std::vector<HomeTalentEntityModel>;

    LoadState<Competitions> competitions = LoadState<Competitions>::loading();
    std::int64_t selectedTab = 0;
    // The competition whose sections are shown (0 without one).
    std::int64_t competitionId = 0;
    std::vector<HomeTalentDescriptionModel> sections;
    PageCursor cursor{kSectionPageLength};
    // Counts the tabs started (a tap, the tabs received again): a page of sections asked for an
    // earlier one is dropped when it comes.
    std::uint64_t tabGeneration = 0;
    // The indicator in the middle (the first page of a tab), the one at the bottom (a later page)
    // and the pull-to-refresh control.
    bool isLoading = true;
    bool isLoadingMore = false;
    bool isRefreshing = false;
    // The empty view ("No videos yet").
    bool showsEmpty = false;

    // The tabs received, or none.
    const Competitions& competitionList() const {
        static const Competitions kNone;
        const auto* received = competitions.value();
        return received ? *received : kNone;
    }
    // The selected tab, or null while there is none.
    const HomeTalentEntityModel* selectedCompetition() const {
        const auto& list = competitionList();
        if (selectedTab < 0 || selectedTab >= static_cast<std::int64_t>(list.size()))
            return nullptr;
        return &list[static_cast<std::size_t>(selectedTab)];
    }
};

} // namespace orvo
