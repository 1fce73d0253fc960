#pragma once

#include "Classes/UGC/TalentSearch/Model/SearchHistoryEntry.hpp"
#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the one list of the search screen shows, chosen at every layout: the error notice, the
// results of the selected tab (or the no-result notice), or the greeting with the past searches.
enum class SearchTalentNewContent { error, results, history };

// What the short-video search shows: how its requests went last (on their way, the page answered
// last, or the failure's text) and the last follow or unfollow (whether the user is now followed);
// the selected tab, the paging shared by both tabs, the past searches, the results so far and the
// error the list shows in their place.
struct SearchTalentNewState {
    std::optional<LoadState<UserSearchTalentNewEntity>> users;
    std::optional<LoadState<VideoTalentEntity>> videos;
    std::optional<LoadState<bool>> follow;

    // The Videos tab is selected (false: the User tab).
    bool isVideos = true;
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    std::vector<SearchHistoryEntry> listHistory;
    std::vector<VideoTalentEntityModel> listVideo;
    std::vector<UserSearchTalentNewEntityModel> listUser;
    // When present, the list shows only the error notice.
    std::optional<std::string> errorMessage;
    // A further page is being requested.
    bool isRequestLoadMore = false;

    // The results and notices follow the text in the field at the moment of layout.
    SearchTalentNewContent content(bool hasText) const {
        if (errorMessage) {
            return SearchTalentNewContent::error;
        }
        return hasText ? SearchTalentNewContent::results : SearchTalentNewContent::history;
    }
    // The number of rows of the selected tab's results.
    std::size_t resultCount() const { return isVideos ? listVideo.size() : listUser.size(); }
    void resetPage() { setPaging(1, 0, 0); }
    void setPaging(std::int64_t page, std::int64_t length, std::int64_t pages) {
        currentPage = page;
        perPage = length;
        totalPage = pages;
    }
};

} // namespace orvo
