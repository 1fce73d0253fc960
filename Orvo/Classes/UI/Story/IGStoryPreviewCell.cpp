/*
 * Runs one page of the story viewer. Setting the snap index finds or builds that snap's view and
 * starts its image or video; a loaded image then starts a timed bar, while a video's bar waits for
 * the player to report that it plays. A bar that ends normally sets the next index, or tells the
 * viewer that the story is over. Taps, long presses and application state changes cut into this
 * cycle. Snap views and bars are found by tag plus index, and the story's isCompletelyVisible flag
 * holds back playback and bars.
 */
#include "Classes/UI/Story/IGStoryPreviewCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/UI/Story/IGScreen.hpp"
#include "Classes/UI/Story/Loader/IGRemoteImage.hpp"
#include "Extension/ColorController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIVisualEffectView.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <vector>

namespace orvo {

namespace {

void storyLog(const std::string& line) {
    std::cout << line << "\n";
}

// Accepts only text that is a decimal integer from end to end: "42" gives 42, while "42a", " 42",
// an empty text and a number too large for 64 bits give nothing.
std::optional<std::int64_t> integerIn(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

IGStoryPreviewCell::IGStoryPreviewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame) {
    scrollview = std::make_shared<platform::UIScrollView>(bounds());
    scrollview->setShowsHorizontalScrollIndicator(false);
    scrollview->setShowsVerticalScrollIndicator(false);
    // The user cannot scroll between snaps. The page moves only when didCompleteProgress or
    // willMoveToPreviousOrNextSnap sets the content offset.
    scrollview->setScrollEnabled(false);
    scrollview->setPagingEnabled(true);
    scrollview->setBackgroundColor(platform::UIColor::black());
    scrollview->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    contentView()->addSubview(scrollview);
    storyHeaderView =
        std::make_shared<IGStoryPreviewHeaderView>(platform::CGRect{0, 0, bounds().size.width, 80});
    storyHeaderView->setAutoresizingMask(platform::flexibleWidth);
    contentView()->addSubview(storyHeaderView);
    longPress_gesture = std::make_shared<platform::UILongPressGestureRecognizer>();
    longPress_gesture->minimumPressDuration = 0.25;
    longPress_gesture->addTarget(this, &IGStoryPreviewCell::didLongPress);
    scrollview->addGestureRecognizer(longPress_gesture);
    tap_gesture = std::make_shared<platform::UITapGestureRecognizer>();
    tap_gesture->addTarget(this, &IGStoryPreviewCell::didTapSnap);
    scrollview->addGestureRecognizer(tap_gesture);
    // Swipes are only reported: the viewer's pages turn the story.
    swipeLeftgesture = std::make_shared<platform::UISwipeGestureRecognizer>();
    swipeLeftgesture->direction = platform::swipeDirectionLeft;
    swipeRightgesture = std::make_shared<platform::UISwipeGestureRecognizer>();
    swipeRightgesture->direction = platform::swipeDirectionRight;
    for (const auto& swipe : {swipeLeftgesture, swipeRightgesture}) {
        // didSwipeGesture has two overloads; the cast picks the one that takes a recognizer.
        swipe->addTarget(this, static_cast<void (IGStoryPreviewCell::*)(platform::UIGestureRecognizer&)>(
                                   &IGStoryPreviewCell::didSwipeGesture));
        scrollview->addGestureRecognizer(swipe);
    }
    scrollview->setAccessibilityIdentifier("story.page");
}

IGStoryPreviewCell::~IGStoryPreviewCell() = default;

void IGStoryPreviewCell::observeApplicationState() {
    auto& center = platform::NotificationCenter::defaultCenter();
    // The handlers hold the page weakly, so a notification that arrives after the page has gone
    // does nothing.
    platform::WeakRef<IGStoryPreviewCell> self(this);
    foregroundToken_ = center.addObserver("UIApplicationWillEnterForegroundNotification",
                                          [self](const platform::Notification&) {
                                              if (auto* page = self.get()) {
                                                  page->didEnterForeground();
                                              }
                                          });
    backgroundToken_ = center.addObserver("UIApplicationDidEnterBackgroundNotification",
                                          [self](const platform::Notification&) {
                                              if (auto* page = self.get()) {
                                                  page->didEnterBackground();
                                              }
                                          });
}

// Places a snap directly to the right of the subview before it, or at a multiple of the width when
// there is no such subview. With a width of 390, index 2 lands at 780 either way if the previous
// view starts at 390; index 0 is at 0.
platform::CGRect IGStoryPreviewCell::snapFrame(int index) const {
    const auto size = scrollview->bounds().size;
    double x = 0;
    const auto& views = scrollview->subviews();
    if (index > 0 && static_cast<std::size_t>(index - 1) < views.size()) {
        const auto previous = views[static_cast<std::size_t>(index - 1)]->frame();
        x = previous.origin.x + previous.size.width;
    } else if (index > 0) {
        x = size.width * index;
    }
    return {x, 0, size.width, size.height};
}

void IGStoryPreviewCell::setStory(std::shared_ptr<IGStory> story) {
    story_ = std::move(story);
    storyChanged();
}

void IGStoryPreviewCell::storyChanged() {
    storyLog("story changes ");
    if (!story_) {
        return;
    }
    storyHeaderView->story = story_;
    // The count is cut to kMaxBars while still 64 bits wide, so narrowing it to int cannot
    // overflow.
    storyHeaderView->snapsPerStory = static_cast<int>(std::min<std::int64_t>(story_->snapsCount, kMaxBars));
    const auto& names = story_->user->name;
    if (static_cast<std::size_t>(snapIndex_) < names.size()) {
        storyHeaderView->snaperNameLabel->setText(names[static_cast<std::size_t>(snapIndex_)]);
    }
    loadRemoteImage(*storyHeaderView->snaperImageView, story_->user->picture, true);
    scrollview->setContentSize(
        {IGScreen::width() * static_cast<double>(story_->snaps.size()), IGScreen::height()});
}

// Setting the index it already has is not filtered out: the snap is started again in full.
void IGStoryPreviewCell::setSnapIndex(int index) {
    snapIndex_ = index;
    snapChanged();
}

// Shows the snap at the current index. A view built on an earlier visit is found by its tag and
// used again. An index past the story's end stops after the header name and touch handling are
// refreshed, and leaves the long-press and bar state alone.
void IGStoryPreviewCell::snapChanged() {
    storyLog("snapIndex changes");
    if (story_) {
        const auto& names = story_->user->name;
        if (static_cast<std::size_t>(snapIndex_) + 1 < names.size()) {
            storyHeaderView->snaperNameLabel->setText(names[static_cast<std::size_t>(snapIndex_) + 1]);
        }
    } else {
        storyHeaderView->snaperNameLabel->setText(std::string());
    }
    scrollview->setUserInteractionEnabled(true);
    auto snap = story_ && snapIndex_ < story_->snapsCount ? story_->snap(snapIndex_) : nullptr;
    if (!snap) {
        return;
    }
    // A new snap ends a long press that was still held on the previous one.
    isLongPressed = false;
    // -1 matches no snap, so the next report of a playing video may start a bar, even when the
    // same snap is shown again.
    videoBarSnap_ = -1;
    if (snap->mediaKind() == MimeType::video) {
        auto* video = getVideoView(snapIndex_);
        if (video == nullptr) {
            storyLog("createVideoView");
            auto created = std::make_shared<IGPlayerView>(snapFrame(snapIndex_));
            created->setTag(snapIndex_ + kSnapTag);
            // The view reports start and failure back here, and the first of these is what starts
            // the video's bar.
            created->playerObserverDelegate = this;
            scrollview->addSubview(created);
            video = created.get();
        }
        startPlayer(*video, snap->url);
    } else {
        auto* image = getSnapview();
        // An image view is built only while moving forward; a step back relies on the one left
        // from the earlier visit.
        if (image == nullptr && direction == SnapMovementDirectionState::forward) {
            storyLog("createSnapView");
            auto created = std::make_shared<platform::UIImageView>(snapFrame(snapIndex_));
            created->setTag(snapIndex_ + kSnapTag);
            created->setBackgroundColor(platform::UIColor::black());
            created->setContentMode(snap->backgroundType == BackgroundType::FIT_SCREEN
                                        ? platform::UIViewContentMode::scaleAspectFit
                                        : platform::UIViewContentMode::scaleAspectFill);
            created->setAccessibilityIdentifier("story.snap");
            scrollview->addSubview(created);
            image = created.get();
        }
        if (image != nullptr) {
            startRequest(*image, snap->url);
        }
    }
    // This also stores the snap in localSnap, which the button's tap handler and getProgressView
    // use later.
    refreshClickHereButton(snap);
    storyHeaderView->lastUpdatedLabel->setText(snap->lastUpdated);
    if (!isStoryLineUp) {
        AnalyticManager::shared().logHomepageStoryView(eventValue(snap->title), "N/A",
                                                       snap->internalIdentifier);
    }
}

// Gives null both when no view has the tag and when the tagged view is a video, so callers can
// tell the two kinds of snap apart by it.
platform::UIImageView* IGStoryPreviewCell::getSnapview() {
    storyLog("getSnapview");
    return dynamic_cast<platform::UIImageView*>(scrollview->viewWithTag(snapIndex_ + kSnapTag));
}

IGPlayerView* IGStoryPreviewCell::getVideoView(int n) {
    storyLog("getVideoView");
    return dynamic_cast<IGPlayerView*>(scrollview->viewWithTag(n + kSnapTag));
}

// Loads the image and then starts the snap's bar, or offers a retry when loading fails. An empty
// address counts as loaded: the placeholder is shown and the bar starts.
void IGStoryPreviewCell::startRequest(platform::UIImageView& view, const std::string& url) {
    storyLog("startRequest");
    if (url.empty()) {
        view.setImage(platform::UIImage::named("placeholder_square"));
        startProgressors();
        return;
    }
    platform::WeakRef<IGStoryPreviewCell> self(this);
    platform::WeakRef<platform::UIImageView> weakView(&view);
    loadRemoteImage(view, url, false, [self, weakView, url](const IGResult<bool>& result) {
        // The result is only lent to this callback, so its outcome is copied for the block that
        // runs later on the main queue.
        const bool ok = result.isSuccess();
        platform::RunLoop::main().async([self, weakView, url, ok] {
            auto* page = self.get();
            auto* target = weakView.get();
            if (page == nullptr) {
                return;
            }
            if (!ok) {
                if (target != nullptr) {
                    page->showRetryButton(*target, url);
                }
                return;
            }
            page->startProgressors();
        });
    });
}

// retryBtn holds the newest button, and the button carries the address to load again.
// retryRequested reads both back, and finds out from the button's parent view what kind of snap
// failed.
void IGStoryPreviewCell::showRetryButton(platform::UIView& view, const std::string& url) {
    storyLog("showRetryButton");
    retryBtn = std::make_shared<IGRetryLoaderButton>(url);
    retryBtn->setCenter({bounds().size.width * 0.5, bounds().size.height * 0.5});
    retryBtn->delegate = this;
    setUserInteractionEnabled(true);
    view.addSubview(retryBtn);
}

// Decides on the next main-queue turn, from the views as they are then. An image view that has its
// picture gets its bar; otherwise a video view is played, and its bar follows from
// playerDidStartPlaying. Neither happens while the story is not completely visible.
void IGStoryPreviewCell::startProgressors() {
    storyLog("startProgressors");
    platform::WeakRef<IGStoryPreviewCell> self(this);
    platform::RunLoop::main().async([self] {
        auto* page = self.get();
        if (page == nullptr || page->scrollview->subviews().empty()) {
            return;
        }
        auto story = page->story_;
        auto* image = page->getSnapview();
        if (image != nullptr && image->image()) {
            if (!story || !story->isCompletelyVisible) {
                return;
            }
            auto snap = story->snap(page->snapIndex_);
            if (snap && snap->colorCode && !snap->colorCode->empty()) {
                std::string code = *snap->colorCode;
                // The colour parser gets the digits alone: "#FF8800" is passed on as "FF8800".
                std::erase(code, '#');
                image->setBackgroundColor(ColorController::hexStringToUIColor(code));
            } else if (snap) {
                image->setBackgroundColor(platform::UIColor::black());
                // The check for subviews keeps a second run from stacking another blur and copy on
                // the same image.
                if (snap->backgroundType == BackgroundType::FIT_SCREEN && image->subviews().empty()) {
                    auto fitted = std::make_shared<platform::UIImageView>(image->bounds());
                    fitted->setImage(image->image());
                    fitted->setContentMode(platform::UIViewContentMode::scaleAspectFit);
                    // The image itself is stretched into a backdrop. The blur has to be added
                    // before the fitted copy, or it would cover the sharp picture too.
                    image->setContentMode(platform::UIViewContentMode::scaleToFill);
                    auto blur = std::make_shared<platform::UIVisualEffectView>(
                        platform::UIBlurEffect{platform::UIBlurEffectStyle::dark});
                    blur->setFrame(image->bounds());
                    blur->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
                    image->addSubview(blur);
                    image->addSubview(fitted);
                }
            }
            page->gearupTheProgressors(MimeType::image);
            return;
        }
        if (!story || !story->isCompletelyVisible) {
            return;
        }
        auto snap = story->snap(page->snapIndex_);
        if (auto* video = page->getVideoView(page->snapIndex_); video != nullptr && snap) {
            page->startPlayer(*video, snap->url);
        }
    });
}

// Sets how the video fills its view and plays it if the story is completely visible. The fill mode
// is set even when playback is held back, so it is in place for a later call.
void IGStoryPreviewCell::startPlayer(IGPlayerView& view, const std::string& url) {
    storyLog("startPlayer");
    if (!story_) {
        return;
    }
    if (auto snap = story_->snap(snapIndex_)) {
        view.type = snap->backgroundType == BackgroundType::FIT_SCREEN
                        ? IGPlayerView::Gravity::resizeAspect
                        : IGPlayerView::Gravity::resizeAspectFill;
    }
    if (scrollview->subviews().empty() || !story_->isCompletelyVisible) {
        return;
    }
    view.play(url);
    // play() returns without making a player when the address cannot be parsed, so there may be
    // nothing to track.
    if (view.player) {
        if (auto* reports = tracker.get()) {
            reports->trackVideoPlayback(snapIndex_, view.player);
        }
    }
}

// Labels the current bar with its story and index before it runs. IGSnapProgressView reports a
// normal end only when both are set, so without them the page would stay on this snap. Only images
// start their bar here, one main-queue turn later.
void IGStoryPreviewCell::gearupTheProgressors(MimeType kind) {
    storyLog("gearupTheProgressors");
    auto* track = getProgressIndicatorView(snapIndex_);
    auto* bar = getProgressView(snapIndex_);
    if (track == nullptr || bar == nullptr) {
        return;
    }
    bar->story_identifier = story_ ? std::optional<std::string>(story_->internalIdentifier) : std::nullopt;
    bar->snapIndex = snapIndex_;
    if (kind != MimeType::image) {
        return;
    }
    platform::WeakRef<IGStoryPreviewCell> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* page = self.get()) {
            page->startBar(kImageSnapSeconds, false);
        }
    });
}

// Starts the current snap's bar towards its track's width; a bar that ends normally moves on.
void IGStoryPreviewCell::startBar(double duration, bool forVideo) {
    auto* track = getProgressIndicatorView(snapIndex_);
    auto* bar = getProgressView(snapIndex_);
    if (track == nullptr || bar == nullptr) {
        return;
    }
    platform::WeakRef<IGStoryPreviewCell> self(this);
    bar->start(duration, *track, [self, forVideo](const std::string&, int index, bool cancelled) {
        auto* page = self.get();
        if (page == nullptr) {
            return;
        }
        // The video is stopped before moving on, because didCompleteProgress changes the current
        // index. stopVideoSnap works on videoSnapIndex, so the index the bar reported is stored
        // there first.
        if (forVideo) {
            page->videoSnapIndex = index;
            page->stopVideoSnap();
        }
        // A bar that was cut short does not advance the story: the tap or state change that cut it
        // decides what follows.
        if (!cancelled) {
            page->didCompleteProgress();
        }
    });
}

// Runs whenever the current video turns to playing, which includes going on after a stall or a
// long press. videoBarSnap_ remembers the snap whose bar was started, so that only the first
// report starts it.
void IGStoryPreviewCell::playerDidStartPlaying() {
    auto* video = getVideoView(snapIndex_);
    if (video == nullptr || !video->player || !video->player->currentItem() ||
        video->player->currentItem()->error() || !story_ || !story_->isCompletelyVisible) {
        return;
    }
    auto* track = getProgressIndicatorView(snapIndex_);
    auto* bar = getProgressView(snapIndex_);
    if (track == nullptr || bar == nullptr) {
        return;
    }
    bar->story_identifier = story_->internalIdentifier;
    bar->snapIndex = snapIndex_;
    if (videoBarSnap_ == snapIndex_) {
        return; // playing again after a stall: the snap's bar runs already
    }
    const auto duration = video->player->currentItem()->duration();
    // `value` counts units of the time's own scale, so 600 units at scale 600 make one second. A
    // length that is not numeric or is below one unit starts no bar, and neither does a report
    // during a long press, which uses up the flag.
    if (!duration.isNumeric() || duration.value < 1 || isLongPressed) {
        isLongPressed = false;
        storyLog("Player error: Unable to play the video");
        return;
    }
    videoBarSnap_ = snapIndex_;
    startBar(duration.seconds(), true);
}

void IGStoryPreviewCell::playerDidFail(const std::string& error, const std::optional<platform::URL>& url) {
    storyLog("Failed with error: " + error);
    auto* video = getVideoView(snapIndex_);
    // Without an address there is nothing to load again, so no retry button appears.
    if (video == nullptr || !url) {
        return;
    }
    showRetryButton(*video, url->absoluteString());
}

// The button's parent tells which loader to use: an image view goes back through startRequest, a
// player view through startPlayer. A button that is no longer in a view, or has no address, is
// ignored.
void IGStoryPreviewCell::retryRequested() {
    auto button = retryBtn;
    auto* parent = button ? button->superview() : nullptr;
    if (parent == nullptr || !button->contentURL) {
        return;
    }
    // The address is copied out of the button before the button is removed from its view.
    const std::string url = *button->contentURL;
    removeRetryLoaderButtons(*parent);
    if (auto* image = dynamic_cast<platform::UIImageView*>(parent)) {
        startRequest(*image, url);
    } else if (auto* video = dynamic_cast<IGPlayerView*>(parent)) {
        startPlayer(*video, url);
    }
}

// Moves on after a bar has run to its end. In a story of three snaps, index 1 leads to index 2 at
// an offset of two page widths; from index 2 the next would be 3, so the video is stopped and the
// viewer is told instead.
void IGStoryPreviewCell::didCompleteProgress() {
    storyLog("didCompleteProgress");
    if (!story_) {
        return;
    }
    const int n = snapIndex_ + 1;
    if (n < story_->snapsCount) {
        scrollview->setContentOffset({frame().size.width * n, 0}, false);
        story_->lastPlayedSnapIndex = n;
        // The direction has to be set before the index, because snapChanged reads it to decide
        // whether a missing image view may be built.
        direction = SnapMovementDirectionState::forward;
        setSnapIndex(n);
    } else {
        stopVideoSnap();
        if (auto* viewer = delegate.get()) {
            viewer->didCompletePreview();
        }
    }
}

// Goes to snap `n` in the direction the caller has already set. Callers keep `n` at zero or above;
// a value at or past the snap count reports the story as finished.
void IGStoryPreviewCell::willMoveToPreviousOrNextSnap(int n) {
    storyLog("willMoveToPreviousOrNextSnap");
    if (!story_) {
        return;
    }
    if (n < story_->snapsCount) {
        scrollview->setContentOffset({frame().size.width * n, 0}, false);
        story_->lastPlayedSnapIndex = n;
        setSnapIndex(n);
    } else if (auto* viewer = delegate.get()) {
        viewer->didCompletePreview();
    }
}

// Resuming first gives a frozen layer its normal speed back for the bar's next run. Removing the
// animation then ends the run as unfinished, so the completion in startBar does not advance the
// story.
void IGStoryPreviewCell::stopBar(int n) {
    if (auto* bar = getProgressView(n)) {
        bar->resume();
        bar->layer()->removeAllAnimations();
    }
}

void IGStoryPreviewCell::didTapSnap(platform::UIGestureRecognizer& recognizer) {
    didTapSnapAt(recognizer.location(scrollview.get()));
}

void IGStoryPreviewCell::didTapSnapAt(platform::CGPoint location) {
    auto snap = story_ ? story_->snap(snapIndex_) : nullptr;
    if (!snap) {
        return;
    }
    const int n = snapIndex_;
    const auto c = story_->snapsCount;
    auto* image = getSnapview();
    // A running bar already has its full width set beneath the animation, so removing the
    // animation leaves it full. An image that has not loaded or a video that is not playing may
    // have no such bar, and it is filled here by hand.
    if (snap->mediaKind() == MimeType::image && (image == nullptr || !image->image())) {
        // The retry button is removed only if it sits on the snap being left.
        if (image != nullptr && retryBtn && retryBtn->superview() == image) {
            removeRetryLoaderButtons(*image);
        }
        fillupLastPlayedSnap(n);
    } else {
        auto* video = getVideoView(n);
        if (video != nullptr && retryBtn && retryBtn->superview() == video) {
            removeRetryLoaderButtons(*video);
        }
        if (video == nullptr || !video->isPlaying()) {
            fillupLastPlayedSnap(n);
        }
    }
    // The tap is measured in the scroll view's content, so the offset counts. On snap 2 of a page
    // 390 wide the middle is 780 + 195 = 975: a tap at 900 goes back, one at 1000 goes forward.
    const double middle = scrollview->contentOffset().x + scrollview->bounds().size.width / 2;
    if (location.x < middle) {
        direction = SnapMovementDirectionState::backward;
        if (auto* reports = tracker.get()) {
            reports->trackClickPrevious(snap);
        }
        // Going back empties the current bar and the previous one, so the previous snap's bar can
        // grow from zero again. On the first snap there is nothing to go back to, and the viewer
        // turns to the previous story.
        if (n >= 1 && n <= c) {
            clearLastPlayedSnaps(n);
            stopBar(n);
            if (auto* previous = getProgressView(n - 1)) {
                story_->isCancelledAbruptly = true;
                auto cleared = previous->frame();
                cleared.size.width = 0;
                previous->setFrame(cleared);
            }
            willMoveToPreviousOrNextSnap(n - 1);
        } else if (auto* viewer = delegate.get()) {
            viewer->moveToPreviousStory();
        }
    } else if (n >= 0 && n <= c) {
        if (auto* reports = tracker.get()) {
            reports->trackClickNext(snap);
        }
        // Unlike the way back, the bar is not emptied, so the skipped snap stays marked as seen.
        stopBar(n);
        direction = SnapMovementDirectionState::forward;
        willMoveToPreviousOrNextSnap(n + 1);
    }
    storyLog("didTapSnap changes");
    if (localSnap) {
        refreshClickHereButton(localSnap);
    }
}

void IGStoryPreviewCell::didLongPress(platform::UIGestureRecognizer& recognizer) {
    didLongPressState(recognizer.state());
}

void IGStoryPreviewCell::didLongPressState(platform::UIGestureRecognizer::State state) {
    using State = platform::UIGestureRecognizer::State;
    // A press also reports other states, such as movement while held; only its beginning and end
    // matter here.
    if (state != State::began && state != State::ended) {
        return;
    }
    storyLog("didLongPress");
    auto* bar = getProgressView(snapIndex_);
    auto* video = getVideoView(snapIndex_);
    if (state == State::began) {
        isLongPressed = true;
        // The bar's animation runs independently of the player, so both must be frozen to stay in
        // step.
        if (video != nullptr && video->player) {
            video->player->pause();
        }
        if (bar != nullptr) {
            bar->pause();
        }
    } else {
        // The press is over: a video that resumes keeps its running bar.
        isLongPressed = video != nullptr && video->player;
        if (bar != nullptr) {
            bar->resume();
        }
        if (video != nullptr && video->player) {
            video->player->play();
        }
    }
}

void IGStoryPreviewCell::didSwipeGesture(platform::UIGestureRecognizer& recognizer) {
    const auto* swipe = dynamic_cast<const platform::UISwipeGestureRecognizer*>(&recognizer);
    if (swipe != nullptr) {
        didSwipeGesture(swipe->direction == platform::swipeDirectionRight);
    }
}

// Reports the swipe with the story's first snap, whichever snap is on screen. Without a story or a
// tracker nothing happens.
void IGStoryPreviewCell::didSwipeGesture(bool toTheRight) {
    storyLog(toTheRight ? "Swipe Right" : "Swipe Left");
    auto first = story_ ? story_->snap(0) : nullptr;
    auto* reports = tracker.get();
    if (!first || reports == nullptr) {
        return;
    }
    toTheRight ? reports->trackSwipePrevious(first) : reports->trackSwipeNext(first);
}

// Finds the track behind snap `n`'s bar, whose width is what the bar grows to. It can be null, so
// callers check it.
platform::UIView* IGStoryPreviewCell::getProgressIndicatorView(int n) {
    storyLog("getProgressIndicatorView");
    return storyHeaderView->getProgressView().viewWithTag(n + IGStoryPreviewHeaderView::kTrackTag);
}

// Does more than look up the bar: it rebuilds the button for the remembered snap and links the bar
// to the current story. Without a story it gives null even if the bar exists.
IGSnapProgressView* IGStoryPreviewCell::getProgressView(int n) {
    if (localSnap) {
        refreshClickHereButton(localSnap);
    }
    storyLog("getProgressView");
    auto* bar = dynamic_cast<IGSnapProgressView*>(
        storyHeaderView->getProgressView().viewWithTag(n + IGStoryPreviewHeaderView::kBarTag));
    if (!story_ || bar == nullptr) {
        return nullptr;
    }
    // The bar writes its outcome into this story and needs it to report a normal end.
    bar->story = story_;
    return bar;
}

// Marks snap `n` as seen at once, stopping its video first if it is one.
void IGStoryPreviewCell::fillupLastPlayedSnap(int n) {
    storyLog("fillupLastPlayedSnap");
    if (auto snap = story_ ? story_->snap(n) : nullptr; snap && snap->mediaKind() == MimeType::video) {
        // stopVideoSnap takes its target from this field, not from the current index.
        videoSnapIndex = n;
        stopVideoSnap();
    }
    auto* track = getProgressIndicatorView(n);
    auto* bar = getProgressView(n);
    if (track != nullptr && bar != nullptr) {
        auto full = bar->frame();
        full.size.width = track->frame().size.width;
        // The width jumps to full instead of being drawn into an animation.
        platform::UIView::performWithoutAnimation([&] { bar->setFrame(full); });
    }
}

// Fills the bars before `count`: 3 fills bars 0, 1 and 2 and leaves bar 3 as it is, while 0 fills
// none.
void IGStoryPreviewCell::fillupLastPlayedSnaps(int count) {
    storyLog("fillupLastPlayedSnaps");
    for (int i = 0; i < count; ++i) {
        auto* track = getProgressIndicatorView(i);
        auto* bar = getProgressView(i);
        if (track != nullptr && bar != nullptr) {
            auto full = bar->frame();
            full.size.width = track->frame().size.width;
            bar->setFrame(full);
        }
    }
}

// Empties the bar of snap `n` alone, whatever the plural in the name suggests.
void IGStoryPreviewCell::clearLastPlayedSnaps(int n) {
    storyLog("clearLastPlayedSnaps");
    auto* track = getProgressIndicatorView(n);
    auto* bar = getProgressView(n);
    if (track != nullptr && bar != nullptr) {
        auto empty = bar->frame();
        empty.size.width = 0;
        bar->setFrame(empty);
    }
}

void IGStoryPreviewCell::pauseSnapProgress(int n) {
    if (story_) {
        // With the flag cleared, blocks still queued by startProgressors and late reports from the
        // player start nothing while the page is paused.
        story_->isCompletelyVisible = false;
    }
    if (auto* bar = getProgressView(n)) {
        bar->pause();
    }
}

// Ends the playback of the snap in videoSnapIndex, which callers set beforehand where it matters.
// The quality session is closed even when that snap has no video view. Resetting videoBarSnap_
// lets the same snap start a new bar when it plays again.
void IGStoryPreviewCell::stopVideoSnap() {
    videoBarSnap_ = -1;
    if (auto* video = getVideoView(videoSnapIndex)) {
        video->stop();
    }
    auto& quality = ConvivaManager::shared();
    // The end of playback is reported before the cleanup calls, while the session can still take
    // it.
    if (quality.videoAnalytics) {
        quality.videoAnalytics->reportPlaybackEnded();
    }
    if (quality.analytics) {
        quality.analytics->cleanup();
    }
    if (quality.videoAnalytics) {
        quality.videoAnalytics->cleanup();
    }
}

// Stops a video and empties the current bar, so that didEnterForeground can start the snap from
// its beginning.
void IGStoryPreviewCell::didEnterBackground() {
    storyLog("didEnterBackground");
    auto snap = story_ ? story_->snap(snapIndex_) : nullptr;
    if (snap && snap->mediaKind() == MimeType::video) {
        videoSnapIndex = snapIndex_;
        stopVideoSnap();
    }
    if (auto* bar = getProgressView(snapIndex_)) {
        // getProgressView gives a bar only when there is a story, so story_ is set here.
        story_->isCancelledAbruptly = true;
        bar->layer()->removeAllAnimations();
        auto empty = bar->frame();
        empty.size.width = 0;
        bar->setFrame(empty);
    }
}

void IGStoryPreviewCell::didEnterForeground() {
    storyLog("didEnterForeground");
    auto snap = story_ ? story_->snap(snapIndex_) : nullptr;
    if (!snap) {
        return;
    }
    if (snap->mediaKind() == MimeType::video) {
        // stop() has dropped the old player, so playing builds a new one, and its first report of
        // playing starts the bar.
        if (auto* video = getVideoView(snapIndex_)) {
            startPlayer(*video, snap->url);
        }
        return;
    }
    // An image needs no loading again; its bar simply restarts, with a duration of its own for
    // this case.
    startBar(kForegroundSnapSeconds, false);
}

// Replaces the button for `snap`, which must not be null, and remembers the snap for the tap. The
// old button is always removed first, so calling this repeatedly never stacks buttons. A snap of
// type DEFAULT gets none but is still remembered.
void IGStoryPreviewCell::refreshClickHereButton(const std::shared_ptr<IGSnap>& snap) {
    storyLog("removed button, type = " + std::string(rawValue(snap->swipeType)));
    clickHereButton->removeFromSuperview();
    localSnap = snap;
    if (snap->swipeType == SwipeType::DEFAULT) {
        return;
    }
    storyLog("added button");
    clickHereButton = std::make_shared<platform::UIButton>(platform::CGRect{0, 0, 94, 30});
    // The centre lies 40 above the bottom edge: on a page 800 high it is at 760, and the button,
    // 30 high, spans 745 to 775.
    clickHereButton->setCenter({bounds().size.width * 0.5, bounds().size.height - 40});
    setUserInteractionEnabled(true);
    clickHereButton->setTitle(std::string("Click Here"));
    clickHereButton->setTitleColor(platform::UIColor::white());
    clickHereButton->titleLabel()->setFont(
        platform::UIFont::systemFont(16, platform::UIFont::Weight::medium));
    clickHereButton->setBackgroundColor(platform::UIColor::lightGray());
    clickHereButton->layer()->setCornerRadius(5);
    clickHereButton->setAccessibilityIdentifier("story.clickHere");
    clickHereButton->addTarget(this, &IGStoryPreviewCell::didTapDetailButton, platform::touchUpInside);
    contentView()->addSubview(clickHereButton);
    // Keeps the button above the scroll view and header, which share the same parent.
    contentView()->bringSubviewToFront(clickHereButton.get());
}

// Builds a catalogue item from a snap so that it can be opened like other content. The swipe type
// serves as both content type and action type, and what a snap does not know is filled with empty
// texts and zeros.
LandscapeLargeCollectionCellEntity IGStoryPreviewCell::contentFor(const IGSnap& snap, const IGStory* story) {
    LandscapeLargeCollectionCellEntity item;
    const std::string type(rawValue(snap.swipeType));
    item.homepageId = 0;
    item.homepageTitle = "";
    item.contentId = integerIn(snap.internalIdentifier);
    item.contentType = type;
    item.sorting = 0;
    item.programTitle = snap.title;
    // No story gives 0, while a story whose identifier is not a whole number gives no value at
    // all.
    item.programId = story != nullptr ? integerIn(story->internalIdentifier) : std::optional<std::int64_t>(0);
    item.genre = "";
    item.contentTitle = snap.title;
    item.potraitImage = "";
    item.landscapeImage = "";
    item.releaseDate = "";
    item.summary = "";
    item.duration = 0;
    item.season = 0;
    item.episode = 0;
    // Line-up snaps carry their target in the swipe value; story snaps in their address.
    item.link = snap.swipeValue.empty() ? snap.url : snap.swipeValue;
    item.url = snap.channel;
    item.channel = snap.channel;
    item.isDrm = "";
    item.chat = "";
    item.startDate = "";
    item.mandatoryLogin = 0;
    item.displayType = "";
    item.releaseDateQuiz = 0;
    item.currentDate = 0;
    item.terms = "";
    item.label = "";
    item.actionType = type;
    item.catchupDate = snap.catchupDate;
    item.permalink = snap.permalink;
    item.clusterName = "";
    return item;
}

void IGStoryPreviewCell::didTapDetailButton() {
    if (!localSnap) {
        return;
    }
    // The tap is reported before the viewer is called, because opening the content closes this
    // page.
    if (auto* reports = tracker.get()) {
        reports->trackClickHere(localSnap);
    }
    storyLog("didtap button");
    auto* viewer = delegate.get();
    if (viewer == nullptr) {
        return;
    }
    // The viewer closes (and this page with it), then hands the item to the strip.
    viewer->openSnapContent(contentFor(*localSnap, story_.get()));
}

void IGStoryPreviewCell::didTapCloseButton() {
    if (auto* reports = tracker.get()) {
        // The tracker is told even without a story, and then receives a null snap.
        reports->trackClose(story_ ? story_->snap(snapIndex_) : nullptr);
    }
    if (auto* viewer = delegate.get()) {
        viewer->dismissViewer();
    }
}

void IGStoryPreviewCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    // The snap views are about to be removed, and snapChanged builds image views only while moving
    // forward, so a reused page must start in that direction.
    direction = SnapMovementDirectionState::forward;
    clearScrollViewGarbages();
}

void IGStoryPreviewCell::clearScrollViewGarbages() {
    storyLog("clearScrollViewGarbages");
    scrollview->setContentOffset({0, 0});
    // The views are collected first and removed afterwards, because removing one changes the list
    // being walked.
    std::vector<std::shared_ptr<platform::UIView>> collected;
    int expected = kSnapTag;
    for (const auto& view : scrollview->subviews()) {
        if (view->tag() == expected) {
            collected.push_back(view);
            ++expected;
        }
    }
    for (const auto& view : collected) {
        view->removeFromSuperview();
    }
}

} // namespace orvo
