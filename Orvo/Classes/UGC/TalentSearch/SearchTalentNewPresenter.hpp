#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewProtocols.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewState.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentNewRouter;

// Carries the search screen's requests to the interactor and judges their answers for the screen.
// Holds the screen weakly; owns interactor and router. Keeps how each request went
// (SearchTalentNewState), also once the screen has gone.
class SearchTalentNewPresenter
    : public ModulePresenter<SearchTalentNewViewProtocol, SearchTalentNewInteractorInputProtocol,
                             SearchTalentNewRouter>,
      public SearchTalentNewInteractorOutputProtocol {
public:
    const SearchTalentNewState& state() const { return state_; }

    // A first page turns the loading state on; a further page sets the screen's load-more flag.
    void searchUser(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void searchVideo(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void getHistory();
    void saveHistory(const std::vector<SearchHistoryEntry>& entries);
    // Both put the full-screen overlay up first.
    void followUser(std::int64_t userId);
    void unfollowUser(std::int64_t userId);

    // A first page ends the loading state before its result or failure; a further page clears
    // the load-more flag first, and only the video side reports its failure.
    void userSearchAnswered(bool isLoadMore, ApiOutcome<UserSearchTalentNewEntity> outcome) override;
    void videoSearchAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    // The overlay comes down before the answer or the failure reaches the screen.
    void followAnswered(std::int64_t userId, bool following,
                        ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    // Nothing readable stored ends the loading and changes nothing else.
    void historyRead(std::optional<std::vector<SearchHistoryEntry>> entries) override;

private:
    // Ends the first page's loading or the further page's flag; false once the screen is gone.
    bool pageAnswered(bool isLoadMore);

    SearchTalentNewState state_;
};

} // namespace orvo
