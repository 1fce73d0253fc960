#pragma once

#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentProtocols.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentState.hpp"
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

namespace orvo {

class VideoTalentPresenter;
class VideoCollectionViewCell;

// The vertical short-video feed: a paging collection of full-screen `VideoCollectionViewCell`s,
// each playing its own video. It draws the videos its presenter's state holds (a list, or the one
// video of the sources "video" and "pushNotif"). The cell that comes into view plays; the cells'
// actions, the scrolls and the comment totals go to the presenter.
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

    // What the presenter holds: the inputs, the videos shown and the requests sent.
    const VideoTalentState& state() const;

    // The row in view.
    std::int64_t currentRow() const { return currentRow_; }
    // The item to keep in view once the interface has rotated.
    std::optional<std::int64_t> contentIndexVideo() const { return contentIndexVideo_; }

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

    // The cells' operations, forwarded to the presenter (like, follow, comments and vote need a
    // stored profile).
    void setContentIndexVideo(std::optional<std::int64_t> index) override { contentIndexVideo_ = index; }
    void videoDidFinishPlaying(std::int64_t index) override;
    void openUserProfile(std::int64_t userID) override;
    void followUser(std::int64_t userID) override;
    void unfollowUser(std::int64_t userID) override;
    // The close button of the video in view (VideoTalentViewControllerLeaving.cpp): back to the root
    // after a content tap ("fromDividIdod", cleared once the pop is done) or a push
    // (opened with `isFromMainPillar`: then the short-video pillar); otherwise one level back.
    void closeVideo() override;
    void likeVideo(std::int64_t videoID, std::int64_t row, const std::string& type) override;
    void openComments(std::int64_t videoID, std::int64_t competitionID) override;
    void voteVideo(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                   std::int64_t videoID) override;
    // The vote page asks for more votes (VideoTalentViewControllerLeaving.cpp): the short-video
    // pillar, back to the root, then "navigateToCompetion" (the tab bar opens its Competition tab).
    void moreVotesRequested() override;

    void hideLoading() override;
    void drawFeed(std::int64_t row) override;
    void drawEmpty() override;
    void drawVisibleCells() override;
    void drawCommentTotals() override;
    void drawRow(std::int64_t row) override;
    void showError(const std::string& message) override;
    void drawSnackbar(const std::string& text, const std::string& icon, double iconSide) override;
    void drawToast(const std::string& text) override;
    void drawSignInPrompt() override;
    void drawComments(std::int64_t videoID, std::int64_t competitionID) override;
    void leaveToRoot() override;
    void deferHandedList() override;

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
    std::int64_t currentRow_ = 0;
    // The feed's size when it last scrolled to the row it shows.
    platform::CGSize laidOutSize_;
    std::optional<std::int64_t> contentIndexVideo_;
    void buildViews();
    void reloadFeed();
    void forEachVisibleCell(const std::function<void(VideoCollectionViewCell&)>& body) const;
    void pauseVisibleCells();
    void playMostVisibleVideo();

    platform::ObserverToken commentTotalObserver_;
    platform::ObserverToken resignActiveObserver_;
    platform::ObserverToken backgroundObserver_;
};

} // namespace orvo
