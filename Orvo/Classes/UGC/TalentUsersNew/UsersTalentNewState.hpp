#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UserTalentNewTaskCheckerEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntity.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The three lists under the profile's header, in the order of the inner tabs.
enum class UsersTalentNewList { videos = 0, competitions = 1, tasks = 2 };

// What the own short-video profile shows: how its requests went last (on their way, the answer, or
// the failure's text), the profile of the header, the inner tab shown with the rows of the three
// lists and the shown list's paging, the expanded task sections and whether a task is unchecked.
struct UsersTalentNewState {
    std::optional<LoadState<OtherUsersTalentProfileEntity>> profile;
    std::optional<LoadState<VideoTalentEntity>> videos;
    std::optional<LoadState<UsersTalentNewCompetitionEntity>> competitions;
    std::optional<LoadState<UsersTalentNewTaskEntity>> tasks;
    std::optional<LoadState<UserTalentNewTaskCheckerEntity>> taskCheck;
    std::optional<LoadState<ProfilePictureModel>> photo;

    // The profile of the last good answer; absent until one came.
    std::optional<OtherUsersTalentProfileEntityModel> profileData;
    // 0 videos, 1 competitions, 2 tasks.
    int selectedTab = 0;
    // The last list or profile error; while present every list shows the error cell.
    std::optional<std::string> errorMessage;
    // A load-more request is under way, or the half-second hold after a first page runs.
    bool isRequestLoadMore = false;
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    std::vector<VideoTalentEntityModel> listVideo;
    std::vector<UsersTalentNewCompetitionEntityModel> listCompetition;
    std::vector<UsersTalentNewTaskEntityModel> listTask;
    // The expanded task sections.
    std::vector<int> selectedSection;
    // A task is still unchecked (the section's tab bar sets it too).
    bool isHaveNew = false;

    UsersTalentNewList shownList() const {
        return selectedTab == 1   ? UsersTalentNewList::competitions
               : selectedTab == 2 ? UsersTalentNewList::tasks
                                  : UsersTalentNewList::videos;
    }
    bool isJudge() const { return profileData && profileData->isJudge(); }
    bool isExpanded(int section) const {
        return std::find(selectedSection.begin(), selectedSection.end(), section) != selectedSection.end();
    }
    void setPaging(std::int64_t page, std::int64_t length, std::int64_t pages) {
        currentPage = page;
        perPage = length;
        totalPage = pages;
    }
};

} // namespace orvo
