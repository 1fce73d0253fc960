#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewProtocols.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewState.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentNewRouter;

// Owns what the search screen shows: starts the searches of the selected tab page by page, judges
// each answer into SearchTalentNewState (kept also once the screen has gone), records the searches
// in the history, follows and unfollows, and opens what the user taps. Holds the screen weakly;
// owns interactor and router.
class SearchTalentNewPresenter
    : public ModulePresenter<SearchTalentNewViewProtocol, SearchTalentNewInteractorInputProtocol,
                             SearchTalentNewRouter>,
      public SearchTalentNewInteractorOutputProtocol {
public:
    const SearchTalentNewState& state() const { return state_; }

    // A first page turns the loading state on; a further page sets the load-more flag.
    void searchUser(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void searchVideo(const std::string& query, std::int64_t page, std::int64_t length, bool isLoadMore);
    void getHistory();
    // Both put the full-screen overlay up first.
    void followUser(std::int64_t userId);
    void unfollowUser(std::int64_t userId);

    // The return key with the field's `text`: blanks only go back to the past searches (false);
    // otherwise the selected tab searches it from page 1 (true: the keyboard can close).
    bool returnPressed(const std::string& text);
    // The search icon while the field is edited: the past searches for an empty text, else a
    // search of the selected tab from page 1.
    void searchIconPressed(const std::string& text);
    // The tab bar's item `tag` (1 videos, 2 users): false for any other; otherwise the paging
    // starts over and, with text in the field, the chosen tab searches it.
    bool tabSelected(int tag);
    // Pull to refresh: the search again from page 1, or the past searches without text.
    void refreshPulled();
    // Signed in or out: back to the past searches (the screen empties its field).
    void signInChanged();
    // A past search tapped: the field takes its title and the selected tab searches it.
    void historyTapped(std::size_t row);
    void historyDeleted(std::size_t row);
    // The selected tab's row `row` is about to show: at the last row, the next page.
    void rowShown(std::size_t row);
    void videoTapped(std::size_t row);
    void userTapped(std::size_t row);
    // A row's follow or unfollow button; signed out, the sign-in prompt instead.
    void followTapped(std::size_t row, bool signedIn);
    void unfollowTapped(std::size_t row, bool signedIn);

    // A first page ends the loading state before it is judged; a further page clears the
    // load-more flag first, and only the video side reports a failed one.
    void userSearchAnswered(bool isLoadMore, ApiOutcome<UserSearchTalentNewEntity> outcome) override;
    void videoSearchAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) override;
    // The overlay comes down before the answer is judged: a follow with code 200 or 201 turns the
    // creator's rows, anything else shows the alert.
    void followAnswered(std::int64_t userId, bool following,
                        ApiOutcome<OtherUsersTalentProfileEntity> outcome) override;
    // Nothing readable stored ends the loading and changes nothing else.
    void historyRead(std::optional<std::vector<SearchHistoryEntry>> entries) override;

private:
    std::string searchText() const;
    // The row of a tapped follow button; signed out, the sign-in prompt and none.
    std::optional<UserSearchTalentNewEntityModel> followRow(std::size_t row, bool signedIn);
    // The selected tab's search of `text` from page 1.
    void searchFirstPage(const std::string& text);
    // Back to empty results of both tabs, with the paging reset.
    void clearResults();
    // A non-empty message replaces the list with the error notice; an empty one changes nothing.
    void searchFailed(const std::string& message);
    // The field's text joins the past searches unless one has its title.
    void recordSearch();
    void showVideoResult(const VideoTalentEntity& answer);
    void showMoreVideoResult(const VideoTalentEntity& answer);
    void showUserResult(const UserSearchTalentNewEntity& answer);
    void showMoreUserResult(const UserSearchTalentNewEntity& answer);
    // Ends the first page's loading or clears the further page's flag; the screen, if still there.
    SearchTalentNewViewProtocol* pageAnswered(bool isLoadMore);
    void drawList(bool toTop);

    SearchTalentNewState state_;
};

} // namespace orvo
