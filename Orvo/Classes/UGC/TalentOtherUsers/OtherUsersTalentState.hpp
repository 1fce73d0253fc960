#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentCompetitionEntity.hpp"
#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a creator's profile is opened with: the creator to show.
struct OtherUsersTalentInput {
    std::int64_t userID = 0;
};

// What a creator's profile was opened with and what it shows: the profile of the header card (a profile
// answer of 200 without one fails with an empty text), whether the viewer follows the creator, the tab shown
// with its rows and paging, and the message the list shows in place of its rows.
struct OtherUsersTalentState {
    enum class Tab { videos, competitions };

    OtherUsersTalentInput opened;

    LoadState<OtherUsersTalentProfileEntityModel> profile =
        LoadState<OtherUsersTalentProfileEntityModel>::loading();
    bool isFollowed = false;
    Tab selectedTab = Tab::videos;
    // Set: the list shows one message cell with it.
    std::optional<std::string> errorMessage;
    // A next page is on its way (and for half a second after a first page of videos).
    bool isRequestLoadMore = false;
    // The shown tab's paging, as its last answer gave it.
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    std::vector<VideoTalentEntityModel> videos;
    std::vector<OtherUsersTalentCompetitionEntityModel> competitions;

    // The paging of the shown tab's last answer: page 1, length 0 and no pages without one.
    void setPaging(std::int64_t page, std::int64_t length, std::int64_t pages) {
        currentPage = page;
        perPage = length;
        totalPage = pages;
    }
};

} // namespace orvo
