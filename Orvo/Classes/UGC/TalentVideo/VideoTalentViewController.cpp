/*
 * Shows the short-video feed as a vertical, full-page collection view and plays the video that
 * fills it. The page keeps no videos: counts and cells are read from the presenter's state, so the
 * presenter must update that state before it asks for a draw. Most taps go to the presenter, which
 * answers through the draw methods. `currentRow_` links scrolling and layout: it is set by
 * `scrollTo` and by the end of a user's scroll, and a change of size returns to it. Playback
 * pauses when the page disappears, the app resigns active or another screen is opened over the
 * feed.
 */
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoCellAds.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoLoadReport.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/IconSnackbar.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// Pauses a cell's content (telling the measurement SDK) and its ads.
void pauseCell(VideoCollectionViewCell& cell) {
    cell.playback().pauseVideo();
    cell.ads().pauseAd();
}

} // namespace

VideoTalentViewController::VideoTalentViewController()
    : platform::UIViewController("VideoTalentViewController") {
    registerTitledScreenNib(nibName(), "ZAP");
}

VideoTalentViewController::~VideoTalentViewController() = default;

const VideoTalentState& VideoTalentViewController::state() const {
    // Stands in when there is no presenter, giving zero items and no video. It is static because
    // the method returns a reference, which must outlive the call.
    static const VideoTalentState none;
    return presenter ? presenter->state() : none;
}

std::int64_t VideoTalentViewController::numberOfItems() const {
    return state().numberOfItems();
}

const VideoTalentEntityModel* VideoTalentViewController::video(std::int64_t row) const {
    return state().videoAt(row);
}

void VideoTalentViewController::viewDidLoad() {
    // The observers hold the page weakly, so the notification center does not keep it alive and a
    // late notification finds null and does nothing.
    platform::WeakRef<VideoTalentViewController> self = this;
    auto& center = platform::NotificationCenter::defaultCenter();
    resignActiveObserver_ = center.addObserver("UIApplicationWillResignActiveNotification",
                                               [self](const platform::Notification&) {
                                                   if (auto* feed = self.get()) {
                                                       feed->pauseVisibleCells();
                                                   }
                                               });
    commentTotalObserver_ = center.addObserver(kTotalCommentLoad, [self](const platform::Notification& note) {
        const auto* total = note.userInfo ? note.userInfo->get<std::int64_t>("totalComment") : nullptr;
        const auto* video = note.userInfo ? note.userInfo->get<std::int64_t>("video_id") : nullptr;
        // A notification that lacks either number, or carries it as another type, is ignored.
        if (total && video) {
            // Copied out because the pointers lead into the notification's `userInfo`, which may
            // be gone when the block runs.
            const std::int64_t count = *total;
            const std::int64_t id = *video;
            platform::RunLoop::main().async([self, id, count] {
                if (auto* feed = self.get(); feed && feed->presenter) {
                    feed->presenter->commentTotalReported(id, count);
                }
            });
        }
    });
    // Must come before `viewLoaded`, since the presenter may draw and `drawEmpty` uses `errorView`
    // and `closeButton` without a null test.
    buildViews();
    if (presenter) {
        presenter->viewLoaded();
    }
    const auto profile = ProfileStore::read();
    // Without a stored profile, or with one that has no data, the user id is reported as "N/A".
    ZenkaDigitalAnalytics::setUserID(profile && profile->data ? std::to_string(profile->data->id) : "N/A");
    backgroundObserver_ =
        center.addObserver("UIApplicationDidEnterBackgroundNotification",
                           [](const platform::Notification&) { ZenkaDigitalAnalytics::forceFlush(); });
}

void VideoTalentViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void VideoTalentViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (platform::UIView* bar = statusBarView(platform::UIApplication::shared())) {
        bar->setBackgroundColor(palette::darkGrey);
    }
    // Undoes the hiding done in `viewWillAppear`, so the next screen in the stack gets its
    // navigation bar.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, animated);
    }
    ZenkaDigitalAnalytics::videoUnload();
}

void VideoTalentViewController::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    pauseVisibleCells();
}

void VideoTalentViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    if (!videoCollectionView) {
        return;
    }
    // `sizeForItem` follows the collection view's frame, so sizes worked out for an earlier frame
    // must be dropped.
    videoCollectionView->collectionViewLayout()->invalidateLayout();
    // The feed grows once it is open (the section's header hides above it): each video is as high
    // as the feed, so the one shown is scrolled to again, or the feed would stop between two.
    const platform::CGSize size = videoCollectionView->bounds().size;
    // Without this test every layout pass would jump back to `currentRow_`, even while the user is
    // dragging.
    if (size == laidOutSize_) {
        return;
    }
    // Stored before scrolling: `scrollTo` forces a layout that can lead back here, and the equal
    // size then ends the round.
    laidOutSize_ = size;
    scrollTo(currentRow_);
}

// Called from inside `viewDidLoad` by way of `viewLoaded`, so the list is drawn only after that
// turn has ended. The weak reference allows for a page that is gone by then.
void VideoTalentViewController::deferHandedList() {
    platform::WeakRef<VideoTalentViewController> self = this;
    platform::RunLoop::main().async([self] {
        if (auto* feed = self.get(); feed && feed->presenter) {
            feed->presenter->handedListDue();
        }
    });
}

void VideoTalentViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::black());
    // Runs before anything is added, so only the nib's own subviews are hidden.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the videos fill the page
    }
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::vertical;
    // Paging stops at whole multiples of the view's height, so the videos must touch. A gap of 10
    // would leave row 3 off by 30 points.
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    layout->itemSize = root.bounds().size;
    videoCollectionView = std::make_shared<platform::UICollectionView>(root.bounds(), layout);
    videoCollectionView->setAccessibilityIdentifier("feed.videos");
    videoCollectionView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    videoCollectionView->setBackgroundColor(platform::UIColor::black());
    videoCollectionView->setPagingEnabled(true);
    videoCollectionView->setShowsVerticalScrollIndicator(false);
    // The nib is registered under the same identifier that `cellForItem` dequeues with; this has
    // to be done before the first reload.
    VideoCollectionViewCell::registerNib();
    videoCollectionView->registerNib(platform::UINib(VideoCollectionViewCell::reuseIdentifier),
                                     VideoCollectionViewCell::reuseIdentifier);
    videoCollectionView->setDataSource(this);
    videoCollectionView->setDelegate(this);
    root.addSubview(videoCollectionView);

    errorView = std::make_shared<platform::UIView>();
    errorView->setAccessibilityIdentifier("feed.empty");
    errorView->setFrame({0, 360, root.bounds().size.width, 60});
    auto emptyLabel = std::make_shared<platform::UILabel>();
    emptyLabel->setAccessibilityIdentifier("feed.empty.text");
    emptyLabel->setTextColor(platform::UIColor::white());
    emptyLabel->setFont(platform::UIFont::systemFont(15));
    emptyLabel->setTextAlignment(platform::NSTextAlignment::center);
    // Leaves 16 points on each side: on a page 390 wide the label is 390 - 32 = 358.
    emptyLabel->setFrame({16, 0, root.bounds().size.width - 32, 24});
    emptyLabel->setText("No videos yet");
    errorView->addSubview(emptyLabel);
    errorView->setHidden(true);
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setAccessibilityIdentifier("feed.close");
    closeButton->setTitle(std::string("Close"));
    closeButton->setTitleColor(platform::UIColor::white());
    closeButton->setFrame({16, 56, 68, 36});
    closeButton->setHidden(true);
    // Captures plain `this`: the page holds the button, so a strong reference back to the page
    // would form a cycle that keeps both alive.
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (auto* navigation = navigationController()) {
            navigation->popToRootViewController(true);
        }
    });
    // Added after the collection view, so the empty state and the close button lie above it and
    // can be seen and tapped.
    root.addSubview(errorView);
    root.addSubview(closeButton);
}

void VideoTalentViewController::reloadFeed() {
    if (!videoCollectionView) {
        return;
    }
    videoCollectionView->reloadData();
}

// A row outside the list is ignored and `currentRow_` keeps its value. The range comes from the
// state, so after new videos the reload must come first, as in `drawFeed`.
void VideoTalentViewController::scrollTo(std::int64_t row) {
    if (!videoCollectionView || row < 0 || row >= numberOfItems()) {
        return;
    }
    // Set before the layout below, which can reach `viewDidLayoutSubviews` and scroll to
    // `currentRow_` from there.
    currentRow_ = row;
    videoCollectionView->scrollToItem(platform::IndexPath::forItem(static_cast<int>(row), 0),
                                      platform::scrollPositionCenteredVertically, false);
    // Lays out now rather than in a later pass, so the cell of the new row exists when this
    // returns.
    videoCollectionView->layoutIfNeeded();
}

// Null when the current row has no cell on screen.
VideoCollectionViewCell* VideoTalentViewController::visibleCell() const {
    if (!videoCollectionView) {
        return nullptr;
    }
    return dynamic_cast<VideoCollectionViewCell*>(
        videoCollectionView->cellForItem(platform::IndexPath::forItem(static_cast<int>(currentRow_), 0)));
}

int VideoTalentViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(numberOfItems());
}

std::shared_ptr<platform::UICollectionViewCell>
VideoTalentViewController::cellForItem(platform::UICollectionView& collectionView,
                                       platform::IndexPath indexPath) {
    auto dequeued = collectionView.dequeueReusableCell(VideoCollectionViewCell::reuseIdentifier, indexPath);
    auto* cell = dynamic_cast<VideoCollectionViewCell*>(dequeued.get());
    if (!cell) {
        return dequeued;
    }
    const VideoTalentEntityModel* shown = video(indexPath.item);
    VideoCellInput input;
    // The cell gets its own copy, because `shown` points into the presenter's state and a like or
    // follow replaces that list.
    input.video = shown ? std::optional<VideoTalentEntityModel>(*shown) : std::nullopt;
    input.url = shown ? shown->url : "";
    input.clusterName = state().clusterName;
    input.row = indexPath.item;
    input.feed = this;
    input.screen = this;
    cell->show(std::move(input));
    if (shown) {
        const std::string comments = shown->comments.empty() ? "0" : shown->comments;
        platform::WeakRef<VideoCollectionViewCell> target = cell;
        // The text is captured by value, since the state behind `shown` may have been replaced
        // when the block runs; the cell is held weakly and may be gone.
        platform::RunLoop::main().async([target, comments] {
            if (auto* later = target.get(); later && later->outlets().videoCommentLabel) {
                later->outlets().videoCommentLabel->setText(comments);
            }
        });
        if (auto* label = cell->outlets().videoCommentLabel.get()) {
            label->setText(comments);
        }
    }
    // Sent each time a cell is prepared, so a reload reports its rows again, and a row without a
    // video is reported too.
    VideoLoadReport::make(shown).send();
    return dequeued;
}

std::optional<platform::CGSize>
VideoTalentViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    // One cell fills the whole feed, which is what lets paging stop on exactly one video.
    return collectionView.frame().size;
}

std::optional<platform::CGFloat>
VideoTalentViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return 0.0;
}

void VideoTalentViewController::willDisplayCell(platform::UICollectionView&,
                                                platform::UICollectionViewCell& cell,
                                                platform::IndexPath indexPath) {
    if (auto* videoCell = dynamic_cast<VideoCollectionViewCell*>(&cell)) {
        videoCell->resumeContent();
    }
    if (presenter) {
        // Counted on display rather than in `cellForItem`, which a collection view may call for
        // cells that are not yet shown.
        presenter->cellShown(indexPath.item);
    }
}

void VideoTalentViewController::didEndDisplayingCell(platform::UICollectionView&,
                                                     platform::UICollectionViewCell& cell,
                                                     platform::IndexPath) {
    if (auto* videoCell = dynamic_cast<VideoCollectionViewCell*>(&cell)) {
        // A cell that has scrolled away can be kept for reuse, so its playback has to be stopped
        // explicitly.
        videoCell->playback().pauseVideo();
    }
}

// A drag that ends without momentum brings no deceleration callback, so both are handled. After a
// flick the choice is made twice, and the second one finds the feed at rest.
void VideoTalentViewController::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    playMostVisibleVideo();
}

void VideoTalentViewController::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    playMostVisibleVideo();
}

// Cells of another type are skipped, so `body` gets only video cells.
void VideoTalentViewController::forEachVisibleCell(
    const std::function<void(VideoCollectionViewCell&)>& body) const {
    if (!videoCollectionView) {
        return;
    }
    for (const auto& cell : videoCollectionView->visibleCells()) {
        if (auto* videoCell = dynamic_cast<VideoCollectionViewCell*>(cell.get())) {
            body(*videoCell);
        }
    }
}

void VideoTalentViewController::pauseVisibleCells() {
    forEachVisibleCell([](VideoCollectionViewCell& cell) { pauseCell(cell); });
}

void VideoTalentViewController::playMostVisibleVideo() {
    if (!videoCollectionView) {
        return;
    }
    const auto cells = videoCollectionView->visibleCells();
    VideoCollectionViewCell* best = nullptr;
    // The starting threshold is the full height of the feed, so a cell is chosen only when its
    // video surface fills it. At 800 high, a resting cell has 800 >= 800 and wins; halfway through
    // a scroll, 500 and 300 both lose and none resumes. Both sides are rounded down, so fractions
    // of a point do not decide.
    double threshold = std::floor(videoCollectionView->frame().size.height);
    const auto viewFrame = view()->frame();
    // Walks backwards with `>=`, so of two equally visible cells the one that comes first in
    // `cells` wins.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        auto* cell = dynamic_cast<VideoCollectionViewCell*>(it->get());
        auto* surface = cell ? cell->outlets().videoTalentImageView.get() : nullptr;
        // Ends the whole method, before any ad is paused or any cell resumed.
        if (!surface) {
            return;
        }
        const auto frame = surface->convert(surface->bounds(), view().get());
        const double height = std::floor(frame.intersection(viewFrame).size.height);
        if (height >= threshold) {
            threshold = height;
            best = cell;
        }
    }
    for (const auto& cell : cells) {
        // The static cast relies on the loop above, which returns unless every cell passed the
        // dynamic cast.
        auto* videoCell = static_cast<VideoCollectionViewCell*>(cell.get());
        videoCell->ads().pauseAd();
        if (videoCell == best) {
            // Keeps `currentRow_` in step with the user's scrolling; otherwise the next change of
            // size would scroll back to an older row.
            if (const auto row = videoCollectionView->indexPathForCell(videoCell)) {
                currentRow_ = row->item;
            }
            videoCell->resumeContent();
        }
    }
}

// Changes nothing on the page itself: the presenter checks the sign-in, updates the state and
// calls `drawVisibleCells`.
void VideoTalentViewController::likeVideo(std::int64_t id, std::int64_t, const std::string& type) {
    if (presenter) {
        presenter->likeTapped(id, type);
    }
}

void VideoTalentViewController::followUser(std::int64_t userID) {
    if (presenter) {
        presenter->followTapped(userID, true);
    }
}

void VideoTalentViewController::unfollowUser(std::int64_t userID) {
    if (presenter) {
        presenter->followTapped(userID, false);
    }
}

void VideoTalentViewController::videoDidFinishPlaying(std::int64_t row) {
    if (presenter) {
        presenter->videoFinished(row);
    }
}

void VideoTalentViewController::leaveToRoot() {
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
}

void VideoTalentViewController::drawRow(std::int64_t row) {
    scrollTo(row);
}

// Handled without the presenter, so a signed-out viewer can open a profile as well.
void VideoTalentViewController::openUserProfile(std::int64_t userID) {
    pauseVisibleCells();
    auto profile = ModuleBuilder::createOtherUsersTalentModule(userID);
    // Has to be set before the push, because UIKit reads it while pushing.
    profile->setHidesBottomBarWhenPushed(true);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(profile, true);
    }
}

void VideoTalentViewController::openComments(std::int64_t id, std::int64_t competitionID) {
    if (presenter) {
        presenter->commentsTapped(id, competitionID);
    }
}

void VideoTalentViewController::drawComments(std::int64_t id, std::int64_t competitionID) {
    auto comments = ModuleBuilder::createTalentCommentsModule(id, competitionID);
    comments->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    // Paused by hand because an over-full-screen presentation leaves the feed in the view
    // hierarchy, so `viewDidDisappear` cannot be relied on to do it.
    pauseVisibleCells();
    present(comments, true);
}

void VideoTalentViewController::voteVideo(std::int64_t contestantID, std::int64_t competitionID,
                                          std::int64_t userID, std::int64_t id) {
    if (presenter) {
        presenter->voteTapped(contestantID, competitionID, userID, id);
    }
}

void VideoTalentViewController::drawSignInPrompt() {
    showCustomDialog(*this, kSignInMessage);
}

void VideoTalentViewController::drawVisibleCells() {
    forEachVisibleCell([this](VideoCollectionViewCell& cell) {
        if (const auto row = videoCollectionView->indexPathForCell(&cell)) {
            if (const auto* shown = video(row->item)) {
                // Updates the cell in place. A reload would go through `cellForItem` again, which
                // sends a load report for each cell.
                cell.setVideo(*shown);
            }
        }
    });
}

void VideoTalentViewController::drawCommentTotals() {
    forEachVisibleCell([this](VideoCollectionViewCell& cell) {
        if (const auto row = videoCollectionView->indexPathForCell(&cell)) {
            const auto* shown = video(row->item);
            if (shown && cell.outlets().videoCommentLabel) {
                cell.outlets().videoCommentLabel->setText(shown->comments.empty() ? "0" : shown->comments);
            }
        }
        // Outside the row test, so each visible video cell resumes even when its label was not
        // set.
        cell.resumeContent();
    });
}

// Empty because this page draws no loading indicator, though the presenter calls it after most
// answers.
void VideoTalentViewController::hideLoading() {}

void VideoTalentViewController::drawFeed(std::int64_t row) {
    // The reload comes first so that the collection view knows the new rows before it is asked to
    // scroll to one.
    reloadFeed();
    scrollTo(row);
}

void VideoTalentViewController::drawEmpty() {
    errorView->setHidden(false);
    closeButton->setHidden(false);
}

void VideoTalentViewController::showError(const std::string& message) {
    std::printf("%s\n", message.c_str());
}

void VideoTalentViewController::drawSnackbar(const std::string& text, const std::string& icon,
                                             double iconSide) {
    // Without an icon `iconSide` has no use, which is why the presenter passes 0 along with an
    // empty name.
    if (icon.empty()) {
        showSnackbar(*this, text);
    } else {
        showSnackbar(*this, text, VideoCollectionViewCell::icon(icon), iconSide);
    }
}

void VideoTalentViewController::drawToast(const std::string& text) {
    showToast(*this, text);
}

} // namespace orvo
