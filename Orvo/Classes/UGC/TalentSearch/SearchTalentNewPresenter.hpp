#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewProtocols.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentNewRouter;

// Carries the search screen's requests to the interactor and its answers back to the screen.
// Holds the screen weakly; owns interactor and router; keeps no state of its own.
class SearchTalentNewPresenter
    : public ModulePresenter<SearchTalentNewViewProtocol, SearchTalentNewInteractorInputProtocol,
                             SearchTalentNewRouter>,
      public SearchTalentNewInteractorOutputProtocol {
public:
    // A first page turns the loading state on; a further page sets the screen's load-more flag.
    void searchUser(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void searchVideo(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void getHistory();
    void saveHistory(const std::vector<SearchHistoryEntry>& entries);
    // Both put the full-screen overlay up first.
    void followUser(std::int64_t userId);
    void unfollowUser(std::int64_t userId);

    void showSearchLoading(bool isLoading) override;
    void finishLoadMore() override;
    void showUserResult(UserSearchTalentNewEntity answer) override;
    void showMoreUserResult(UserSearchTalentNewEntity answer) override;
    void showVideoResult(VideoTalentEntity answer) override;
    void showMoreVideoResult(VideoTalentEntity answer) override;
    void showHistory(std::vector<SearchHistoryEntry> entries) override;
    void showSearchFailure(const std::string& message) override;
    // The overlay comes down before the answer or the failure reaches the screen.
    void showFollowResult(const OtherUsersTalentProfileEntity& answer, std::int64_t userId,
                          bool following) override;
    void showFollowFailure(const std::string& message) override;
};

} // namespace orvo
