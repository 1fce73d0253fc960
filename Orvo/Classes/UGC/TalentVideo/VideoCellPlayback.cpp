/*
 * Plays the video of one short-video cell and keeps its controls, its vote countdown and its
 * analytics in step with the player. setupPlayer() builds a player for an address, puts it on the
 * layer and watches its status and its end. Taps and the slider command the player, and its status
 * changes then come back to set the icon, the spinner and the countdown. The countdown state lives
 * in totalTime_, isPaused_ and votetimer_, which reuse() readies for the next video. attachLayer()
 * has to run first, because pauseVideo(), playIfLoaded() and the countdown reach the player
 * through the layer.
 */
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/CustomView/OrvoGradient.hpp"
#include "Classes/UGC/TalentVideo/VideoCellHost.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/PlaybackTime.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

using Control = platform::AVPlayer::TimeControlStatus;

constexpr double kControlsSeconds = 5.0;
constexpr double kVoteTickSeconds = 1.0;
constexpr std::int64_t kSkipSeconds = 10;

// Whole seconds of a time, or none when it is no finite number.
std::optional<std::int64_t> wholeSeconds(platform::CMTime time) {
    // Checked before the cast, because turning NaN or infinity into an integer is undefined
    // behaviour.
    if (!time.isNumeric() || !std::isfinite(time.seconds())) {
        return std::nullopt;
    }
    // The fraction is cut, not rounded: 12.9 s gives 12.
    return static_cast<std::int64_t>(std::trunc(time.seconds()));
}

void setStatusBarColour(bool landscape) {
    if (auto* bar = statusBarView(platform::UIApplication::shared())) {
        bar->setBackgroundColor(landscape ? platform::UIColor::clear() : palette::darkGrey);
    }
}

// Finds one view by its member pointer, as in &VideoCellOutlets::voteLabel. The result is null
// when the cell is gone or the view is, so callers test it before use.
template <class T>
T* playbackOutlet(const platform::WeakRef<VideoCellHost>& cell,
                  platform::WeakRef<T> VideoCellOutlets::*member) {
    const auto* host = cell.get();
    return host ? (host->outlets().*member).get() : nullptr;
}

// The pointer leads into the cell's own record, so it is for use at once and not to be kept across
// a change of video.
const VideoTalentEntityModel* playbackVideo(const platform::WeakRef<VideoCellHost>& cell) {
    const auto* host = cell.get();
    return host && host->video() ? &*host->video() : nullptr;
}

VideoCollectionViewProtocol* playbackFeed(const platform::WeakRef<VideoCellHost>& cell) {
    const auto* host = cell.get();
    return host ? host->feed() : nullptr;
}

std::optional<std::int64_t> playbackRow(const platform::WeakRef<VideoCellHost>& cell) {
    const auto* host = cell.get();
    return host ? host->row() : std::nullopt;
}

// Without a cell the array still has its six entries, so callers can index 0 to 5 unchecked.
std::array<std::string, 6> playbackValues(const platform::WeakRef<VideoCellHost>& cell) {
    const auto* host = cell.get();
    return host ? host->eventValues() : std::array<std::string, 6>{"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"};
}

} // namespace

VideoCellPlayback::VideoCellPlayback(VideoCellHost* cell) : cell_(cell) {}

VideoCellPlayback::~VideoCellPlayback() {
    stopObserving();
    // Both timers are also held by the run loop, so dropping the members alone would not stop
    // them.
    for (auto* timer : {&autoclosePlayerControl_, &votetimer_}) {
        if (*timer) {
            (*timer)->invalidate();
        }
    }
}

void VideoCellPlayback::attachLayer(platform::UIImageView& surface) {
    videoLayer_ = std::make_shared<platform::AVPlayerLayer>();
    videoLayer_->videoGravity = platform::AVPlayerLayer::gravityResizeAspect;
    surface.layer()->addSublayer(videoLayer_);
}

// The layer does not follow its view's size by itself, so it needs a new frame whenever the view
// is laid out.
void VideoCellPlayback::layout(double width, double height) {
    if (videoLayer_) {
        videoLayer_->setFrame({0, 0, width, height});
    }
}

void VideoCellPlayback::setPlayImage(const char* name) {
    if (auto* button = playbackOutlet(cell_, &VideoCellOutlets::videoPlayButton)) {
        button->setImage(VideoCollectionViewCell::icon(name));
    }
}

// Ends the status and end-of-video callbacks. The player and the timers keep running.
void VideoCellPlayback::stopObserving() {
    statusObservation_.invalidate();
    endObserver_.remove();
}

// Puts the vote button back to its locked look and stops what belongs to the old video. The player
// itself stays until setupPlayer() replaces it.
void VideoCellPlayback::reuse() {
    if (auto* button = playbackOutlet(cell_, &VideoCellOutlets::voteButton)) {
        button->setEnabled(false);
        button->setAlpha(0.5);
    }
    if (auto* label = playbackOutlet(cell_, &VideoCellOutlets::voteLabel)) {
        label->setAlpha(0.5);
        label->setText("Vote");
    }
    // The countdown belongs to the video that leaves the cell.
    if (votetimer_) {
        votetimer_->invalidate();
    }
    // With the flag cleared, the next playing status loads the new video's full waiting time
    // instead of going on from the old count.
    isPaused_ = false;
    stopObserving();
}

// isPlaying_ records the last command, not the player's real status. It is cleared here so that
// the next tap in playTapped() plays instead of pausing again.
void VideoCellPlayback::pauseForVote() {
    if (!isPlaying_) {
        return;
    }
    if (player_) {
        player_->pause();
    }
    setPlayImage("ic_ugc_play");
    isPlaying_ = false;
}

// Builds the player first, then ties the observers, the layer and the quality session to it, since
// all of them need the new player_. An address that does not parse leaves player_ as it was.
void VideoCellPlayback::setupPlayer(const std::string& url) {
    makePlayer(url);
    if (player_) {
        statusObservation_.invalidate();
        // Taken before observing, so that a callback that repeats the current status is dropped as
        // a duplicate.
        observedStatus_ = player_->timeControlStatus();
        platform::WeakRef<VideoCellPlayback> self = this;
        statusObservation_ = player_->observeTimeControlStatus([self](Control status) {
            if (auto* cell = self.get()) {
                cell->timeControlStatusChanged(status);
            }
        });
        endObserver_.remove();
        endObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
            platform::AVPlayerItem::didPlayToEndTimeNotification, [self](const platform::Notification& note) {
                auto* cell = self.get();
                if (!cell) {
                    return;
                }
                const auto* ended = note.userInfo ? platform::AVPlayerItem::sender(*note.userInfo) : nullptr;
                const auto* own = cell->player_ ? cell->player_->currentItem().get() : nullptr;
                // The observer is registered without naming an item, so the end of another cell's
                // video can arrive here too. Comparing the item with this player's own keeps that
                // from finishing the wrong video.
                if (ended == own) {
                    cell->contentDidFinishPlaying();
                }
            });
    }
    if (videoLayer_) {
        videoLayer_->setPlayer(player_);
    }
    std::printf("video url: %s\n", url.c_str());
    // An address made of white space alone counts as blank, and so does an empty one, as all_of is
    // true for no characters. Neither opens a quality session.
    const bool blank =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank && player_) {
        DataLink link;
        link.id = 0;
        link.contentType = "zap";
        link.clusterName = cell_.get() ? cell_.get()->clusterName() : std::nullopt;
        const auto* shown = playbackVideo(cell_);
        // Without a record the session still starts, with default content details.
        const ConvivaContent content = shown ? ConvivaContent(*shown) : ConvivaContent();
        ConvivaManager::shared().startSession(
            videoLayer_ ? videoLayer_->player() : player_,
            ConvivaManager::makeContentInfo(content, link, NPlayerType::zap));
    }
}

void VideoCellPlayback::makePlayer(const std::string& url) {
    const auto address = platform::URL::parse(url);
    if (!address) {
        return;
    }
    platform::AVAsset asset(*address);
    auto item = std::make_shared<platform::AVPlayerItem>(asset);
    // The player_ it replaces may be the one announcing its end right now: it goes after this turn.
    if (auto previous = std::move(player_)) {
        // The block's copy of the pointer keeps the old player alive until the main run loop has
        // run it.
        platform::RunLoop::main().async([previous] {});
    }
    player_ =
        std::make_shared<platform::AVQueuePlayer>(std::vector<std::shared_ptr<platform::AVPlayerItem>>{item});
    platform::WeakRef<VideoCellPlayback> self = this;
    // The duration arrives later, so playback need not wait for it. The weak reference covers a
    // cell part that is destroyed in the meantime.
    asset.loadDurationAsynchronously([self](platform::CMTime duration) {
        if (auto* cell = self.get()) {
            cell->setupProgressSlider(duration);
        }
    });
}

void VideoCellPlayback::setupProgressSlider(platform::CMTime duration) {
    // A duration that is no finite number (a live stream, a load that failed) leaves the slider
    // and the total time as they are.
    const auto seconds = wholeSeconds(duration);
    if (!seconds) {
        return;
    }
    if (auto* slider = playbackOutlet(cell_, &VideoCellOutlets::videoProgressView)) {
        slider->setMinimumValue(0);
        // The maximum is at least 1, so the slider's range is not empty: 0.4 s gives 1, while 37.6
        // s stays 37.6.
        slider->setMaximumValue(duration.seconds() > 1 ? static_cast<float>(duration.seconds()) : 1.0f);
        slider->addTarget(this, &VideoCellPlayback::sliderChanged, platform::valueChanged);
    }
    if (auto* label = playbackOutlet(cell_, &VideoCellOutlets::videoEndLabel)) {
        label->setText(formatPlaybackTime(*seconds, true));
    }
    if (player_) {
        platform::WeakRef<VideoCellPlayback> self = this;
        // One unit at a timescale of 1 asks for a call each second of playback, which moves the
        // start label and the slider.
        player_->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [self](platform::CMTime time) {
            if (auto* cell = self.get()) {
                cell->updatePlaybackTime(time);
            }
        });
    }
}

void VideoCellPlayback::updatePlaybackTime(platform::CMTime time) {
    const auto seconds = wholeSeconds(time);
    if (!seconds) {
        return;
    }
    if (auto* label = playbackOutlet(cell_, &VideoCellOutlets::videoStartLabel)) {
        label->setText(formatPlaybackTime(*seconds, true));
    }
    if (auto* slider = playbackOutlet(cell_, &VideoCellOutlets::videoProgressView)) {
        slider->setValue(static_cast<float>(*seconds));
    }
}

// Goes through the layer's player and does nothing without a loaded item. The icon and the spinner
// are not touched here; they follow when the paused status arrives.
void VideoCellPlayback::pauseVideo() {
    const auto& shown = videoLayer_ ? videoLayer_->player() : nullptr;
    if (shown && shown->currentItem()) {
        shown->pause();
        ZenkaDigitalAnalytics::videoPause();
    }
}

// The result tells the caller whether there was an item to play; false means that nothing was
// started or logged.
bool VideoCellPlayback::playIfLoaded() {
    const auto& shown = videoLayer_ ? videoLayer_->player() : nullptr;
    if (!shown || !shown->currentItem()) {
        return false;
    }
    shown->play();
    ZenkaDigitalAnalytics::videoPlay();
    return true;
}

// Brings the cell in line with what the player really does, whoever caused it: a tap, an ad or an
// empty buffer. A repeated status returns at once, because the paused branch toggles isPaused_ and
// a second run would undo the first.
void VideoCellPlayback::timeControlStatusChanged(Control status) {
    if (status == observedStatus_) {
        return;
    }
    observedStatus_ = status;
    switch (status) {
    case Control::paused:
        std::puts("Pause");
        if (isPaused_) {
            startVoteTimer();
            isPaused_ = false;
        } else {
            if (votetimer_) {
                votetimer_->invalidate();
            }
            // Marks the countdown as interrupted, so that the next playing status goes on from
            // totalTime_. With a wait of 15 s and 9 left at the pause, it continues from 9.
            isPaused_ = true;
        }
        if (auto* cell = cell_.get()) {
            // An ad armed to start later would otherwise break into a video the viewer has paused.
            cell->cancelAdStart();
        }
        setPlayImage("ic_ugc_play");
        if (auto* spinner = playbackOutlet(cell_, &VideoCellOutlets::videoLoadingView)) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        return;
    case Control::waitingToPlayAtSpecifiedRate:
        // While the player waits for data the countdown stands still, since no video is being
        // watched.
        if (votetimer_) {
            votetimer_->invalidate();
        }
        if (auto* spinner = playbackOutlet(cell_, &VideoCellOutlets::videoLoadingView)) {
            spinner->startAnimating();
            spinner->setHidden(false);
        }
        return;
    case Control::playing:
        std::puts("Playing");
        ZenkaDigitalAnalytics::videoPlay();
        setPlayImage("ic_ugc_pause");
        if (auto* spinner = playbackOutlet(cell_, &VideoCellOutlets::videoLoadingView)) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        if (const auto* shown = playbackVideo(cell_); shown && shown->voteAvailable) {
            // Just a fresh start loads the full wait; after a pause the remaining seconds are
            // kept.
            if (!isPaused_) {
                totalTime_ = shown->voteAvailableAfter;
            }
            isPaused_ = false;
            startVoteTimer();
        }
        return;
    }
}

void VideoCellPlayback::startVoteTimer() {
    // One countdown at a time, and only while the video plays: a paused status ends it above.
    if (votetimer_) {
        votetimer_->invalidate();
    }
    const auto& shown = videoLayer_ ? videoLayer_->player() : nullptr;
    // The status is asked of the player itself, so a call from the paused branch stops the old
    // timer and starts none.
    if (!shown || shown->timeControlStatus() != Control::playing) {
        return;
    }
    platform::WeakRef<VideoCellPlayback> self = this;
    votetimer_ =
        platform::RunLoop::main().scheduleTimer(kVoteTickSeconds, true, [self](platform::Timer& timer) {
            if (auto* cell = self.get()) {
                cell->updateTime();
            } else {
                // A repeating timer stays in the run loop until invalidated, so it ends itself
                // once its owner is gone.
                timer.invalidate();
            }
        });
}

// One tick: shows the seconds left, then counts down. With a wait of 3 the ticks show 3s, 2s and
// 1s, and the fourth finds 0 and unlocks the vote, writing its label over 0s in the same call. The
// vote therefore opens one tick after the wait's own number.
void VideoCellPlayback::updateTime() {
    if (auto* label = playbackOutlet(cell_, &VideoCellOutlets::voteLabel)) {
        label->setText(std::to_string(totalTime_) + "s");
    }
    if (totalTime_ == 0) {
        enableVote();
    } else {
        --totalTime_;
    }
}

// Stops the ticks first, as another one would put the seconds back over the label. It then undoes
// the dimming done by reuse().
void VideoCellPlayback::enableVote() {
    if (votetimer_) {
        votetimer_->invalidate();
    }
    if (auto* button = playbackOutlet(cell_, &VideoCellOutlets::voteButton)) {
        button->setEnabled(true);
        button->setAlpha(1);
    }
    if (auto* label = playbackOutlet(cell_, &VideoCellOutlets::voteLabel)) {
        label->setAlpha(1);
        label->setText("Vote");
    }
}

// Flips isPlaying_ and changes the icon at once, without waiting for the player's status. Pausing
// is reported to the measurement service here; playing is reported when the playing status
// arrives.
void VideoCellPlayback::playTapped() {
    if (isPlaying_) {
        if (player_) {
            player_->pause();
        }
        setPlayImage("ic_ugc_play");
        isPlaying_ = false;
        ZenkaDigitalAnalytics::videoPause();
    } else {
        if (player_) {
            player_->play();
        }
        setPlayImage("ic_ugc_pause");
        isPlaying_ = true;
    }
    const auto values = playbackValues(cell_);
    AnalyticManager::shared().logZapContentPlayButtonClicked("zap_content_play_button_clicked", values[2],
                                                             values[3], values[4], values[5]);
}

void VideoCellPlayback::sliderChanged() {
    auto* slider = playbackOutlet(cell_, &VideoCellOutlets::videoProgressView);
    // A value that is not finite could not be cast to whole seconds below.
    if (!slider || !std::isfinite(slider->value())) {
        return;
    }
    // The slider's unit is the second, so 42.7 seeks to 42.
    const auto target = static_cast<std::int64_t>(std::trunc(slider->value()));
    const auto values = playbackValues(cell_);
    const auto& item = player_ ? player_->currentItem() : nullptr;
    const auto duration = item ? wholeSeconds(item->duration()) : std::nullopt;
    AnalyticManager::shared().logZapSliderClicked(values[2], values[3],
                                                  duration ? formattedMediaTime(*duration) : "N/A");
    // The measurement service is told where the viewer went.
    ZenkaDigitalAnalytics::videoSeekWithPosition(item ? static_cast<double>(target) : 0.0);
    if (player_) {
        player_->seek(platform::CMTime::make(target, 1), [](bool) {});
    }
}

// Jumps ten seconds and makes sure the video plays. Without an item it neither plays nor logs.
void VideoCellPlayback::seekAndPlay(bool forward) {
    const auto& item = player_ ? player_->currentItem() : nullptr;
    if (!item) {
        return;
    }
    const double duration = item->duration().seconds();
    const double now = player_->currentTime().seconds();
    // Going back stops at the start: from 4 s the target is 0, not -6.
    const double target = forward ? now + kSkipSeconds : std::max(now - kSkipSeconds, 0.0);
    // A jump past the end is left out, and the video plays on from where it is: at 55 s of 60,
    // forward would give 65. A duration that is NaN also fails this test, so there is no seek then
    // either.
    if (target < duration) {
        player_->seek(platform::CMTime::make(static_cast<std::int64_t>(std::trunc(target)), 1));
    }
    player_->play();
    if (auto* button = playbackOutlet(cell_, forward ? &VideoCellOutlets::videoForwardButton
                                                     : &VideoCellOutlets::videoBackwardButton)) {
        // Fades out and in at once: the button ends visible.
        platform::UIView::animate(1.0, [button] { button->setAlpha(0); });
        platform::UIView::animate(1.0, [button] { button->setAlpha(1); });
    }
    const auto values = playbackValues(cell_);
    AnalyticManager::shared().logZapSkip10sClicked(values[2], values[3], forward ? "+10s" : "-10s");
}

void VideoCellPlayback::backwardTapped() {
    seekAndPlay(false);
}

void VideoCellPlayback::forwardTapped() {
    seekAndPlay(true);
}

// Does not show anything itself: it arms the timer that hides the controls. Each call replaces the
// earlier timer, so the last one decides when they go.
void VideoCellPlayback::showControlsForSeconds(double seconds) {
    if (autoclosePlayerControl_) {
        autoclosePlayerControl_->invalidate();
    }
    platform::WeakRef<VideoCellPlayback> self = this;
    autoclosePlayerControl_ =
        platform::RunLoop::main().scheduleTimer(seconds, false, [self](platform::Timer&) {
            if (auto* cell = self.get()) {
                if (auto* controls = playbackOutlet(cell->cell_, &VideoCellOutlets::videoControlView)) {
                    controls->setHidden(true);
                }
            }
        });
}

void VideoCellPlayback::showControls() {
    if (auto* controls = playbackOutlet(cell_, &VideoCellOutlets::videoControlView)) {
        controls->setHidden(false);
    }
    showControlsForSeconds(kControlsSeconds);
}

void VideoCellPlayback::hideControls() {
    // With a wait of zero the controls go when the run loop fires the timer, not within this call.
    showControlsForSeconds(0);
}

// Shared by the full-screen button and the close button, so the orientation lock, the icon and the
// status bar change back together.
void VideoCellPlayback::rotateToPortrait() {
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    if (auto* button = playbackOutlet(cell_, &VideoCellOutlets::videoFullscreenButton)) {
        button->setImage(VideoCollectionViewCell::icon("ic_fullscreen"));
    }
    setStatusBarColour(false);
}

void VideoCellPlayback::fullScreenTapped() {
    if (auto* host = playbackFeed(cell_)) {
        // The feed is told the row before the screen turns, so it already knows which video to
        // keep in view; without a row it gets 0.
        host->setContentIndexVideo(playbackRow(cell_).value_or(0));
    }
    // The interface's orientation decides, not the device's (which may lie flat).
    if (!interfaceIsLandscape()) {
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeRight);
        if (auto* button = playbackOutlet(cell_, &VideoCellOutlets::videoFullscreenButton)) {
            button->setImage(VideoCollectionViewCell::icon("ic_fullscreen_exit"));
        }
        setStatusBarColour(true);
    } else {
        rotateToPortrait();
    }
    const auto values = playbackValues(cell_);
    AnalyticManager::shared().logZapContentOrientationChange(values[2], values[3]);
}

// Closes in two steps when in landscape: the first tap turns back to portrait and pauses, and the
// next one closes the feed. In portrait it closes at once. Both ways reset the ad gate and are
// logged.
void VideoCellPlayback::closeTapped() {
    platform::UserDefaults::standard().setInteger(PlainDefaultsKeys::zapShowAds, 0);
    // Read before the feed is told to close, so that the log describes the video that was showing.
    const auto values = playbackValues(cell_);
    if (!interfaceIsLandscape()) {
        if (auto* host = playbackFeed(cell_)) {
            host->closeVideo();
        }
        if (player_) {
            player_->pause();
            ZenkaDigitalAnalytics::videoPause();
            // Dropping the item unloads the video, so a later playIfLoaded() on this player
            // returns false.
            player_->replaceCurrentItem(nullptr);
        }
        stopObserving();
    } else {
        rotateToPortrait();
        pauseVideo();
    }
    AnalyticManager::shared().logZapContentClose(values[0], values[1], values[2], values[3], values[4],
                                                 values[5]);
}

// Closes the quality session, logs the completion and hands over to the feed. The end is reported
// before the cleanup, which finishes the session it belongs to.
void VideoCellPlayback::contentDidFinishPlaying() {
    const auto row = playbackRow(cell_);
    std::printf("video finish: indexpath: %s\n", row ? std::to_string(*row).c_str() : "nil");
    auto& conviva = ConvivaManager::shared();
    if (conviva.videoAnalytics) {
        conviva.videoAnalytics->reportPlaybackEnded();
        conviva.videoAnalytics->cleanup();
    }
    if (conviva.analytics) {
        conviva.analytics->cleanup();
    }
    ZenkaDigitalAnalytics::videoComplete();
    // The feed hears last, so a session started for its next video is not cleaned up by the lines
    // above.
    if (auto* host = playbackFeed(cell_)) {
        host->videoDidFinishPlaying(row.value_or(0));
    }
}

} // namespace orvo
