#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/VideoLikeEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "Core/Network/Models/VideoViewEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class VideoTalentInteractorOutputProtocol;

// What the feed shows of its answers. The presenter holds the feed weakly.
class VideoTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~VideoTalentViewProtocol() = default;

    virtual void hideLoading() = 0;
    // A loaded list (absent when the answer had no "data").
    virtual void showVideos(std::optional<std::vector<VideoTalentEntityModel>> videos) = 0;
    // The one video of single-video mode.
    virtual void showVideo(VideoTalentEntityObject answer) = 0;
    // A transport failure: printed, nothing shown.
    virtual void showError(const std::string& message) = 0;
    virtual void showFollowResult(std::int64_t userID, VideoTalentEntity answer) = 0;
    virtual void showUnfollowResult(std::int64_t userID, VideoTalentEntity answer) = 0;
    virtual void showLikeResult(std::int64_t videoID, const std::string& type, VideoLikeEntity answer) = 0;
    // A like, follow or unfollow that did not reach the service or whose answer did not read: the
    // cell goes back to what it showed before the tap. `message` is empty when there is none to show.
    virtual void restoreLike(std::int64_t videoID, const std::string& type, const std::string& message) = 0;
    virtual void restoreFollow(std::int64_t userID, bool follow, const std::string& message) = 0;
};

// The feed's eight requests. The interactor holds the presenter weakly.
class VideoTalentInteractorInputProtocol {
public:
    virtual ~VideoTalentInteractorInputProtocol() = default;

    std::weak_ptr<VideoTalentInteractorOutputProtocol> output;

    virtual void requestFollow(std::int64_t userID) = 0;
    virtual void requestUnfollow(std::int64_t userID) = 0;
    virtual void requestView(std::int64_t videoID) = 0;
    virtual void requestLike(std::int64_t videoID, const std::string& type) = 0;
    virtual void requestCompetitionVideos(std::int64_t competitionID, std::int64_t page,
                                          std::int64_t length) = 0;
    virtual void requestUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length) = 0;
    virtual void requestSearchVideos(const std::string& query, std::int64_t page, std::int64_t length) = 0;
    virtual void requestPlayVideo(std::int64_t videoID) = 0;
};

// The answers, on the main queue, each with what the request was about.
class VideoTalentInteractorOutputProtocol {
public:
    virtual ~VideoTalentInteractorOutputProtocol() = default;

    virtual void followAnswered(std::int64_t userID, bool follow, ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void viewAnswered(ApiOutcome<VideoViewEntity> outcome) = 0;
    virtual void likeAnswered(std::int64_t videoID, const std::string& type,
                              ApiOutcome<VideoLikeEntity> outcome) = 0;
    virtual void videosAnswered(ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) = 0;
};

} // namespace orvo
