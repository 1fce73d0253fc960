#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentCompetitionEntity.hpp"
#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class OtherUsersTalentInteractorOutputProtocol;
struct OtherUsersTalentState;

// What a creator's profile shows of its answers. The presenter holds the page weakly.
class OtherUsersTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~OtherUsersTalentViewProtocol() = default;

    // Loading switches: the profile (the empty view's spinner), a follow or unfollow, a tab's
    // first page (the list hides) and a further page (the bottom indicator).
    virtual void drawProfileLoading(bool isLoading) = 0;
    virtual void drawFollowLoading(bool isLoading) = 0;
    virtual void drawListLoading(bool isLoading) = 0;
    virtual void drawLoadMore(bool isLoading) = 0;
    // The profile did not come or was refused: the empty view with `message` and Retry.
    virtual void drawProfileError(const std::string& message) = 0;
    // The header card: picture, names, judge badge, follower count and the follow button.
    virtual void drawHeader(const OtherUsersTalentState& state) = 0;
    // The shown tab's rows (or its message); `toTop` scrolls the list back to its start.
    virtual void drawList(const OtherUsersTalentState& state, bool toTop) = 0;
    virtual void endRefreshing() = 0;
    // The first rows must not ask for the next page while they are laid out: the page calls the
    // presenter's `loadMoreHoldEnded()` half a second later.
    virtual void holdLoadMore() = 0;
};

// The requests of a creator's profile. The interactor holds the presenter weakly.
class OtherUsersTalentInteractorInputProtocol {
public:
    virtual ~OtherUsersTalentInteractorInputProtocol() = default;

    std::weak_ptr<OtherUsersTalentInteractorOutputProtocol> output;

    // POST /user/follow and /user/unfollow with {"follow_to": userID}.
    virtual void followUser(std::int64_t userID) = 0;
    virtual void unfollowUser(std::int64_t userID) = 0;
    // GET /user/user-profile?user_id=.
    virtual void getUserProfile(std::int64_t userID) = 0;
    // GET /user/user-videos and /user/user-competitions; isLoadMore only travels to the answer.
    virtual void getUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length,
                               bool isLoadMore) = 0;
    virtual void getUserCompetitions(std::int64_t userID, std::int64_t page, std::int64_t length,
                                     bool isLoadMore) = 0;
};

// The answers, on the main queue. An answer that does not decode counts as failed with
// "Internal Error", so that no loading state is left on.
class OtherUsersTalentInteractorOutputProtocol {
public:
    virtual ~OtherUsersTalentInteractorOutputProtocol() = default;

    virtual void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) = 0;
    virtual void followAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) = 0;
    virtual void unfollowAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) = 0;
    virtual void videosAnswered(bool isLoadMore, ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void competitionsAnswered(bool isLoadMore,
                                      ApiOutcome<OtherUsersTalentCompetitionEntity> outcome) = 0;
};

} // namespace orvo
