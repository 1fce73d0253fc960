#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentSearch/Model/SearchHistoryEntry.hpp"
#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentNewInteractorOutputProtocol;
struct SearchTalentNewState;

// What the search screen draws of its presenter's state. The presenter holds the screen weakly.
class SearchTalentNewViewProtocol : public virtual platform::Object {
public:
    virtual ~SearchTalentNewViewProtocol() = default;

    // The text in the search field now (the results and the history follow it).
    virtual std::string searchText() const = 0;
    // The field takes `text` (a past search chosen).
    virtual void fillSearchField(const std::string& text) = 0;
    // The central indicator while a first page is on its way.
    virtual void showSearchLoading(bool isLoading) = 0;
    virtual void endRefreshing() = 0;
    // The list from the state; `toTop` scrolls it back to its start.
    virtual void drawList(const SearchTalentNewState& state, bool toTop) = 0;
    // A refused further page of creators: the footer's indicator stops and hides.
    virtual void stopLoadMore() = 0;
    // The full-screen overlay while a follow or unfollow is under way.
    virtual void showFollowLoading(bool isLoading) = 0;
    // A follow or unfollow that was refused or got no readable answer: an alert with the message.
    virtual void showFollowFailure(const std::string& message) = 0;
    // A follow or unfollow while signed out: the sign-in prompt.
    virtual void showSignInPrompt() = 0;
};

// The requests and the history store the presenter asks of its interactor, which holds the
// presenter weakly.
class SearchTalentNewInteractorInputProtocol {
public:
    virtual ~SearchTalentNewInteractorInputProtocol() = default;

    std::weak_ptr<SearchTalentNewInteractorOutputProtocol> output;

    // GET /search/users and /search/videos with q, page and length as given.
    virtual void searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                            bool isLoadMore) = 0;
    virtual void searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                             bool isLoadMore) = 0;
    // Reads the stored history (reported newest first) or replaces it.
    virtual void getHistory() = 0;
    virtual void saveHistory(const std::vector<SearchHistoryEntry>& entries) = 0;
    // POST /user/follow and /user/unfollow with "follow_to".
    virtual void followUser(std::int64_t userId) = 0;
    virtual void unfollowUser(std::int64_t userId) = 0;
};

// The answers, on the main queue. A search or follow answer that decodes goes on whatever its
// status says; a transport failure or a body that does not decode ("Internal Error") fails.
class SearchTalentNewInteractorOutputProtocol {
public:
    virtual ~SearchTalentNewInteractorOutputProtocol() = default;

    virtual void userSearchAnswered(bool isLoadMore, ApiOutcome<UserSearchTalentNewEntity> outcome) = 0;
    virtual void videoSearchAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void followAnswered(std::int64_t userId, bool following,
                                ApiOutcome<OtherUsersTalentProfileEntity> outcome) = 0;
    // The stored history, newest first, or none when nothing readable is stored.
    virtual void historyRead(std::optional<std::vector<SearchHistoryEntry>> entries) = 0;
};

} // namespace orvo
