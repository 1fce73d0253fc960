/*
 * Declares the recyclable page that the viewer in IGStoryPreviewController.cpp fills and steers.
 * The viewer gives it a story when the page is dequeued, sets the snap index when it is displayed,
 * and starts, pauses or stops playback as pages come and go. Events from the header, the retry
 * button and the player arrive through the interfaces it implements. Requests and tracking go back
 * to the viewer through two weak references.
 */
#pragma once

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/Story/IGPlayerView.hpp"
#include "Classes/UI/Story/IGSnapProgressView.hpp"
#include "Classes/UI/Story/IGStoryPreviewHeaderView.hpp"
#include "Classes/UI/Story/Loader/IGRetryLoaderButton.hpp"
#include "Classes/UI/Story/StoryPreviewProtocols.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILongPressGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UISwipeGestureRecognizer.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <memory>
#include <string>

namespace orvo {

enum class SnapMovementDirectionState { forward, backward };

// One page of the story viewer: plays one story snap after snap under the header's bars (an
// image 15 s, a video its duration), moves on taps, holds on a long press, and shows the snap's
// "Click Here" button. Snap view i is tagged i + 8 in the scroll view.
class IGStoryPreviewCell : public platform::UICollectionViewCell,
                           public StoryPreviewHeaderProtocol,
                           public RetryBtnDelegate,
                           public IGPlayerObserver {
public:
    static constexpr const char* kReuseIdentifier = "IGStoryPreviewCell";
    // The offset keeps snap views clear of tag 0, which is the default tag of a UIKit view. Snap 0
    // gets tag 8 and snap 3 gets tag 11.
    static constexpr int kSnapTag = 8;
    static constexpr int kMaxBars = 30;
    static constexpr double kImageSnapSeconds = 15;
    static constexpr double kForegroundSnapSeconds = 5;

    // Pages are screen-sized; the collection view makes them without a frame.
    explicit IGStoryPreviewCell(const platform::CGRect& frame = platform::UIScreen::main().bounds());
    ~IGStoryPreviewCell() override;

    // Weak, because the viewer holds the collection view that holds this page, so a strong
    // reference would form a cycle. The viewer sets it after setStory, so on a new page it is
    // still empty while the story is being set.
    platform::WeakRef<StoryPreviewProtocol> delegate;
    platform::WeakRef<StoryPreviewTracker> tracker;
    bool isStoryLineUp = false;
    std::shared_ptr<IGSnap> localSnap;
    std::shared_ptr<platform::UIButton> clickHereButton = std::make_shared<platform::UIButton>();
    std::shared_ptr<platform::UIScrollView> scrollview;
    std::shared_ptr<IGStoryPreviewHeaderView> storyHeaderView;
    std::shared_ptr<platform::UILongPressGestureRecognizer> longPress_gesture;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_gesture;
    std::shared_ptr<platform::UISwipeGestureRecognizer> swipeLeftgesture;
    std::shared_ptr<platform::UISwipeGestureRecognizer> swipeRightgesture;
    // The viewer copies snapIndex() here just before each stopVideoSnap() call, since that method
    // takes no index.
    int videoSnapIndex = 0;
    std::shared_ptr<IGRetryLoaderButton> retryBtn;
    SnapMovementDirectionState direction = SnapMovementDirectionState::forward;
    bool isLongPressed = false;

    const std::shared_ptr<IGStory>& story() const { return story_; }
    void setStory(std::shared_ptr<IGStory> story);
    int snapIndex() const { return snapIndex_; }
    // When a page is restored this is called for each snap in order, not just the target: resuming
    // at 2 gives 0, 1, 2.
    void setSnapIndex(int index);

    void pauseSnapProgress(int n);
    void stopVideoSnap();
    void startProgressors();
    // The viewer passes the index of the snap to resume, which is also the number of snaps before
    // it: 2 stands for snaps 0 and 1.
    void fillupLastPlayedSnaps(int count);
    void fillupLastPlayedSnap(int n);
    void clearLastPlayedSnaps(int n);
    // Like the lookups below, returns a borrowed pointer that callers test for null before use.
    IGSnapProgressView* getProgressView(int n);
    platform::UIView* getProgressIndicatorView(int n);
    IGPlayerView* getVideoView(int n);
    platform::UIImageView* getSnapview();
    void didEnterForeground();
    void didEnterBackground();
    // (Re)registers the page for the application's foreground and background notifications.
    void observeApplicationState();

    // Gestures and buttons.
    void didTapSnap(platform::UIGestureRecognizer& recognizer);
    void didTapSnapAt(platform::CGPoint location);
    void didLongPress(platform::UIGestureRecognizer& recognizer);
    void didLongPressState(platform::UIGestureRecognizer::State state);
    void didSwipeGesture(platform::UIGestureRecognizer& recognizer);
    void didSwipeGesture(bool toTheRight);
    void didTapDetailButton();
    void refreshClickHereButton(const std::shared_ptr<IGSnap>& snap);
    // The content item a snap's action opens.
    static LandscapeLargeCollectionCellEntity contentFor(const IGSnap& snap, const IGStory* story);

    // Reached through the header view, whose delegate the viewer sets to this page on each
    // dequeue.
    void didTapCloseButton() override;
    void retryRequested() override;
    void playerDidStartPlaying() override;
    void playerDidFail(const std::string& error, const std::optional<platform::URL>& url) override;

    // The collection view calls this on a recycled page before the dequeue returns, so it runs
    // ahead of the viewer's setStory.
    void prepareForReuse() override;

private:
    void storyChanged();
    void snapChanged();
    void startRequest(platform::UIImageView& view, const std::string& url);
    void startPlayer(IGPlayerView& view, const std::string& url);
    void showRetryButton(platform::UIView& view, const std::string& url);
    void gearupTheProgressors(MimeType kind);
    void didCompleteProgress();
    void willMoveToPreviousOrNextSnap(int n);
    void stopBar(int n);
    void startBar(double duration, bool forVideo);
    void clearScrollViewGarbages();
    platform::CGRect snapFrame(int index) const;

    // Shared with the viewer's list and may be null. The resume position, lastPlayedSnapIndex, is
    // kept on the story, so it survives recycling of the page.
    std::shared_ptr<IGStory> story_;
    int snapIndex_ = 0;
    // -1 means no snap, since 0 is a valid index.
    int videoBarSnap_ = -1; // the snap whose video bar runs
    platform::ObserverToken foregroundToken_;
    platform::ObserverToken backgroundToken_;
};

} // namespace orvo
