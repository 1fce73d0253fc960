#pragma once

#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class VideoTalentPresenter;

// The vertical short-video feed. List mode shows `videoList`; the sources "video" and "pushNotif"
// show the one video `listVideoObject`. The video in view is drawn by the page itself: its
// description, author, counts and the like, follow, comment, vote and close buttons.
class VideoTalentViewController : public platform::UIViewController, public VideoTalentViewProtocol {
public:
    VideoTalentViewController();

    std::shared_ptr<VideoTalentPresenter> presenter;
    std::optional<std::vector<VideoTalentEntityModel>> videoMetadata;
    std::optional<std::vector<VideoTalentEntityModel>> videoList;
    std::optional<std::int64_t> videoID;
    std::optional<std::int64_t> categoryID;
    std::optional<std::int64_t> videoIndex;
    std::optional<std::string> videoType;
    std::optional<VideoTalentEntityModel> listVideoObject;
    bool isFromMainPillar = false;
    std::optional<std::string> clusterName;

    // The row in view.
    std::int64_t currentRow = 0;

    // The empty state and its close button; hidden until a loaded list is empty.
    std::shared_ptr<platform::UIView> errorView;
    std::shared_ptr<platform::UIButton> closeButton;
    // The video in view.
    std::shared_ptr<platform::UILabel> descriptionLabel;
    std::shared_ptr<platform::UILabel> authorLabel;
    std::shared_ptr<platform::UILabel> viewsLabel;
    std::shared_ptr<platform::UILabel> likesLabel;
    std::shared_ptr<platform::UILabel> videoCommentLabel;
    std::shared_ptr<platform::UIButton> likeButton;
    std::shared_ptr<platform::UIButton> followButton;
    std::shared_ptr<platform::UIButton> commentButton;
    std::shared_ptr<platform::UIButton> voteButton;

    void viewDidLoad() override;

    // The number of items the feed shows: 1 in single-video mode, else the list's length.
    std::int64_t numberOfItems() const;
    // The video at `row`, if any.
    const VideoTalentEntityModel* video(std::int64_t row) const;
    // Brings `row` into view and counts a view of its video.
    void scrollTo(std::int64_t row);

    // The actions of the video in view (the cell's delegate operations). Each needs a stored
    // profile; without one the sign-in prompt shows and nothing is sent.
    void likeVideo(std::int64_t videoID, std::int64_t row, const std::string& type);
    void followUser(std::int64_t userID);
    void unfollowUser(std::int64_t userID);
    // A video came to its end: the next row, or back to the root after the last.
    void videoDidFinish(std::int64_t row);
    // Opens the comments of the video over the feed.
    void openComments(std::int64_t videoID, std::int64_t competitionID);
    // Opens the vote page of the video with the stored "loginNew" token.
    void voteVideo(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                   std::int64_t videoID);
    // The address of the last vote page opened.
    std::optional<std::string> lastVoteAddress;

    // Leaving and sharing (VideoTalentViewControllerLeaving.cpp).
    // The close button of the video in view: back to the root after a content tap ("fromDividIdod",
    // cleared once the pop is done) or a push (`isFromMainPillar`: then the short-video pillar);
    // otherwise one level back.
    void closeVideo();
    // The vote page asks for more votes: the short-video pillar, back to the root, then
    // "navigateToCompetion" (the section's tab bar opens its Competition tab).
    void moreVotesRequested();
    // The share sheet for the video at `row`.
    void shareVideo(std::int64_t row);
    std::shared_ptr<platform::UIButton> shareButton;
    std::shared_ptr<platform::UIButton> leaveButton;

    void hideLoading() override;
    void showVideos(std::optional<std::vector<VideoTalentEntityModel>> videos) override;
    void showVideo(VideoTalentEntityObject answer) override;
    void showError(const std::string& message) override;
    void showFollowResult(std::int64_t userID, VideoTalentEntity answer) override;
    void showUnfollowResult(std::int64_t userID, VideoTalentEntity answer) override;
    void showLikeResult(std::int64_t videoID, const std::string& type, VideoLikeEntity answer) override;
    void restoreLike(std::int64_t videoID, const std::string& type, const std::string& message) override;
    void restoreFollow(std::int64_t userID, bool follow, const std::string& message) override;

private:
    bool isSingleVideo() const;
    VideoTalentEntityModel* mutableVideo(std::int64_t row);
    void loadBySource();
    void buildViews();
    void addLeavingButtons();
    void refreshContent();
    bool signedIn();
    // Applies a like or unlike to every shown copy of the video; `undo` reverses one.
    void applyLike(std::int64_t videoID, bool like);
    void applyFollow(std::int64_t userID, bool following);
    // The comment total the comments screen reported for one video.
    void showTotalComments(std::int64_t videoID, std::int64_t total);

    platform::ObserverToken commentTotalObserver_;
};

} // namespace orvo
