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

// What a creator's profile shows of its answers. The presenter holds the page weakly.
class OtherUsersTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~OtherUsersTalentViewProtocol() = default;

    // Loading switches.
    virtual void showProfileLoading(bool isLoading) = 0;
    virtual void showFollowLoading(bool isLoading) = 0;
    virtual void showUnfollowLoading(bool isLoading) = 0;
    virtual void showVideosLoading(bool isLoading) = 0;
    virtual void showCompetitionsLoading(bool isLoading) = 0;

    // Decoded answers, whatever their status says: the page judges the status block.
    virtual void showUserProfile(const OtherUsersTalentProfileEntity& answer) = 0;
    virtual void showFollowResult(const OtherUsersTalentProfileEntity& answer) = 0;
    virtual void showUnfollowResult(const OtherUsersTalentProfileEntity& answer) = 0;
    virtual void showUserVideos(const VideoTalentEntity& answer) = 0;
    virtual void appendUserVideos(const VideoTalentEntity& answer) = 0;
    virtual void showUserCompetitions(const OtherUsersTalentCompetitionEntity& answer) = 0;
    virtual void appendUserCompetitions(const OtherUsersTalentCompetitionEntity& answer) = 0;

    // Requests that failed, in transport or in decoding ("Internal Error").
    virtual void showUserProfileError(const std::string& message) = 0;
    virtual void showFollowError(const std::string& message) = 0;
    virtual void showUnfollowError(const std::string& message) = 0;
    virtual void showVideosError(const std::string& message) = 0;
    virtual void showCompetitionsError(const std::string& message) = 0;

    // A next page is on its way (true) or has been answered (false).
    virtual void setRequestLoadMore(bool isLoading) = 0;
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
