#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/VideoLikeEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "Core/Network/Models/VideoViewEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class VideoTalentInteractorOutputProtocol;

// What the feed draws; the presenter decides when. The page reads the videos to draw from the
// presenter's state. The presenter holds the feed weakly.
class VideoTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~VideoTalentViewProtocol() = default;

    virtual void hideLoading() = 0;
    // The feed's items as the state holds them: reload and bring `row` into view.
    virtual void drawFeed(std::int64_t row) = 0;
    // A loaded list was empty: the empty state and its close button.
    virtual void drawEmpty() = 0;
    // The shown videos changed (a like, a follow, a comment total): the visible cells take them.
    virtual void drawVisibleCells() = 0;
    // A comment total came: the visible cells' comment labels from the state, then they play.
    virtual void drawCommentTotals() = 0;
    // Brings `row` into view without reloading.
    virtual void drawRow(std::int64_t row) = 0;
    // A transport failure: printed, nothing shown.
    virtual void showError(const std::string& message) = 0;
    // A snackbar with `text`; with `icon` (an image name, empty for none) drawn `iconSide` square.
    virtual void drawSnackbar(const std::string& text, const std::string& icon, double iconSide) = 0;
    virtual void drawToast(const std::string& text) = 0;
    // A signed-out viewer tapped an action: the sign-in prompt.
    virtual void drawSignInPrompt() = 0;
    // The comments of a video, presented over the feed.
    virtual void drawComments(std::int64_t videoID, std::int64_t competitionID) = 0;
    // The last video ended: back to the root.
    virtual void leaveToRoot() = 0;
    // The opener's list is to be shown once the current run-loop turn is over: the page calls the
    // presenter's `handedListDue()` then.
    virtual void deferHandedList() = 0;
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
    virtual void viewAnswered(std::int64_t videoID, ApiOutcome<VideoViewEntity> outcome) = 0;
    virtual void likeAnswered(std::int64_t videoID, const std::string& type,
                              ApiOutcome<VideoLikeEntity> outcome) = 0;
    virtual void videosAnswered(ApiOutcome<VideoTalentEntity> outcome) = 0;
    virtual void videoAnswered(ApiOutcome<VideoTalentEntityObject> outcome) = 0;
};

} // namespace orvo
