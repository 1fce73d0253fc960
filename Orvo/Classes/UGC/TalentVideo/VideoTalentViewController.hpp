#pragma once

#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"
#include "Classes/UGC/TalentVideo/VoteUserView.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class VideoTalentPresenter;
class VideoCollectionViewCell;

// The vertical short-video feed: a paging collection of full-screen `VideoCollectionViewCell`s,
// each playing its own video. List mode shows `videoList`; the sources "video" and "pushNotif"
// show the one video `listVideoObject`. The cell that comes into view plays and is counted as a
// view; the cells report their actions here.
class VideoTalentViewController : public platform::UIViewController,
                                  public VideoTalentViewProtocol,
                                  public VideoCollectionViewProtocol,
                                  public VoteDelegate,
                                  public platform::UICollectionViewDataSource,
                                  public platform::UICollectionViewDelegateFlowLayout {
public:
    VideoTalentViewController();
    ~VideoTalentViewController() override;

    std::shared_ptr<VideoTalentPresenter> presenter;
    std::optional<std::vector<VideoTalentEntityModel>> videoMetadata;
    std::optional<std::vector<VideoTalentEntityModel>> videoList;
    std::optional<std::int64_t> videoID;
    std::optional<std::int64_t> categoryID;
    std::optional<std::int64_t> videoIndex;
    std::optional<std::int64_t> contentIndexVideo;
    std::optional<std::string> videoType;
    std::optional<VideoTalentEntityModel> listVideoObject;
    bool isFromMainPillar = false;
    std::optional<std::string> clusterName;

    // The row in view.
    std::int64_t currentRow = 0;

    std::shared_ptr<platform::UICollectionView> videoCollectionView;
    // The empty state and its close button; hidden until a loaded list is empty.
    std::shared_ptr<platform::UIView> errorView;
    std::shared_ptr<platform::UIButton> closeButton;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The number of items the feed shows: 1 in single-video mode, else the list's length.
    std::int64_t numberOfItems() const;
    // The video at `row`, if any.
    const VideoTalentEntityModel* video(std::int64_t row) const;
    // Brings `row` into view; the cell that comes on screen plays and counts a view.
    void scrollTo(std::int64_t row);
    // The cell of the row in view, once laid out.
    VideoCollectionViewCell* visibleCell() const;

    // The cells' operations. Like, follow, comments and vote need a stored profile; without one
    // the sign-in prompt shows and nothing is sent.
    void setContentIndexVideo(std::optional<std::int64_t> index) override { contentIndexVideo = index; }
    void videoDidFinishPlaying(std::int64_t index) override;
    void openUserProfile(std::int64_t userID) override;
    void followUser(std::int64_t userID) override;
    void unfollowUser(std::int64_t userID) override;
    // The close button of the video in view (VideoTalentViewControllerLeaving.cpp): back to the root
    // after a content tap ("fromDividIdod", cleared once the pop is done) or a push
    // (`isFromMainPillar`: then the short-video pillar); otherwise one level back.
    void closeVideo() override;
    void likeVideo(std::int64_t videoID, std::int64_t row, const std::string& type) override;
    void openComments(std::int64_t videoID, std::int64_t competitionID) override;
    void voteVideo(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                   std::int64_t videoID) override;
    // The vote page asks for more votes (VideoTalentViewControllerLeaving.cpp): the short-video
    // pillar, back to the root, then "navigateToCompetion" (the tab bar opens its Competition tab).
    void moreVotesRequested() override;
    // The address of the last vote page opened.
    std::optional<std::string> lastVoteAddress;

    void hideLoading() override;
    void showVideos(std::optional<std::vector<VideoTalentEntityModel>> videos) override;
    void showVideo(VideoTalentEntityObject answer) override;
    void showError(const std::string& message) override;
    void showFollowResult(std::int64_t userID, VideoTalentEntity answer) override;
    void showUnfollowResult(std::int64_t userID, VideoTalentEntity answer) override;
    void showLikeResult(std::int64_t videoID, const std::string& type, VideoLikeEntity answer) override;
    void restoreLike(std::int64_t videoID, const std::string& type, const std::string& message) override;
    void restoreFollow(std::int64_t userID, bool follow, const std::string& message) override;

    // The collection view.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& collectionView,
                                                                  int section) override;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didEndDisplayingCell(platform::UICollectionView& collectionView,
                              platform::UICollectionViewCell& cell, platform::IndexPath indexPath) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

private:
    bool isSingleVideo() const;
    VideoTalentEntityModel* mutableVideo(std::int64_t row);
    void loadBySource();
    void buildViews();
    void reloadFeed();
    bool signedIn();
    // Changes every shown copy of a video (or of an author's videos) and what their cells show.
    void changeVideos(const std::function<bool(VideoTalentEntityModel&)>& change);
    void applyLike(std::int64_t videoID, bool like);
    void applyFollow(std::int64_t userID, bool following);
    // The comment total the comments screen reported for one video.
    void showTotalComments(std::int64_t videoID, std::int64_t total);
    void forEachVisibleCell(const std::function<void(VideoCollectionViewCell&)>& body) const;
    void pauseVisibleCells();
    void playMostVisibleVideo();

    platform::ObserverToken commentTotalObserver_;
    platform::ObserverToken resignActiveObserver_;
    platform::ObserverToken backgroundObserver_;
};

} // namespace orvo
