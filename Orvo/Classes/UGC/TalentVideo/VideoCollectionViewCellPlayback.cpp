// The playing half of the short-video cell: its player, play state, time labels and slider, the
// vote countdown, skips, the controls overlay, fullscreen, close and the end of the video.
#include "Analytics/AnalyticManager.hpp"
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/CustomView/OrvoGradient.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/PlaybackTime.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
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
    // Checked before the cast, since turning NaN or infinity into an integer is undefined in C++.
    // A finite time is cut, not rounded: 12.9 gives 12.
    if (!time.isNumeric() || !std::isfinite(time.seconds())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::trunc(time.seconds()));
}

// Portrait puts a faint white of 40/255, about 0.16, behind the status bar; landscape leaves it
// clear so the video shows through. Nothing happens when the application has no status bar view.
void setStatusBarColour(bool landscape) {
    if (auto* bar = statusBarView(platform::UIApplication::shared())) {
        bar->setBackgroundColor(landscape ? platform::UIColor::clear()
                                          : platform::UIColor::white(40.0 / 255));
    }
}

} // namespace

// Makes the player for the address, then ties the cell to it: status changes go to
// timeControlStatusChanged, the end of the item to contentDidFinishPlaying. The video layer gets
// the player next, because pauseVideo, resumeContent and startVoteTimer reach it through the
// layer. The Conviva session comes last.
void VideoCollectionViewCell::setupPlayer(const std::string& url) {
    makePlayer(url);
    if (player) {
        statusObservation_.invalidate();
        // The present status is noted before observing starts, so a first notice that merely
        // repeats it is dropped by timeControlStatusChanged.
        observedStatus_ = player->timeControlStatus();
        platform::WeakRef<VideoCollectionViewCell> self = this;
        statusObservation_ = player->observeTimeControlStatus([self](Control status) {
            if (auto* cell = self.get()) {
                cell->timeControlStatusChanged(status);
            }
        });
        // The cell may be set up again for another address; the old registration goes first, or
        // one ending would be handled twice.
        endObserver_.remove();
        endObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
            platform::AVPlayerItem::didPlayToEndTimeNotification, [self](const platform::Notification& note) {
                auto* cell = self.get();
                if (!cell) {
                    return;
                }
                // The registration names no item, so the endings of other cells' items arrive here
                // too. The ended item is compared with this cell's current one before the end
                // counts as its own.
                const auto* ended = note.userInfo ? platform::AVPlayerItem::sender(*note.userInfo) : nullptr;
                const auto* own = cell->player ? cell->player->currentItem().get() : nullptr;
                if (ended == own) {
                    cell->contentDidFinishPlaying();
                }
            });
    }
    if (videoLayer) {
        videoLayer->setPlayer(player);
    }
    std::printf("video url: %s\n", url.c_str());
    // An empty address counts as blank too, as all_of is true for an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative char values, which bytes beyond
    // ASCII can be.
    const bool blank =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank && player) {
        DataLink link;
        link.id = 0;
        link.contentType = "zap";
        link.clusterName = clusterName;
        const ConvivaContent content = video_ ? ConvivaContent(*video_) : ConvivaContent();
        ConvivaManager::shared().startSession(
            videoLayer ? videoLayer->player() : player,
            ConvivaManager::makeContentInfo(content, link, NPlayerType::zap));
    }
}

// Replaces the player with one that holds a single item for the address. An address that does not
// parse returns first and leaves the present player in place.
void VideoCollectionViewCell::makePlayer(const std::string& url) {
    const auto address = platform::URL::parse(url);
    if (!address) {
        return;
    }
    platform::AVAsset asset(*address);
    auto item = std::make_shared<platform::AVPlayerItem>(asset);
    // The player it replaces may be the one announcing its end right now: it goes after this turn.
    if (auto previous = std::move(player)) {
        platform::RunLoop::main().async([previous] {});
    }
    player =
        std::make_shared<platform::AVQueuePlayer>(std::vector<std::shared_ptr<platform::AVPlayerItem>>{item});
    platform::WeakRef<VideoCollectionViewCell> self = this;
    // The duration arrives later, so the slider's range and the total time are set in
    // setupProgressSlider. The cell is held weakly because it may be gone by then.
    asset.loadDurationAsynchronously([self](platform::CMTime duration) {
        if (auto* cell = self.get()) {
            cell->setupProgressSlider(duration);
        }
    });
}

void VideoCollectionViewCell::setupProgressSlider(platform::CMTime duration) {
    // A duration that is no finite number (a live stream, a load that failed) leaves the slider
    // and the total time as they are.
    const auto seconds = wholeSeconds(duration);
    if (!seconds) {
        return;
    }
    if (auto* slider = videoProgressView.get()) {
        slider->setMinimumValue(0);
        // A duration of one second or less gives a maximum of 1, so the slider keeps a usable
        // range: 0.4 seconds gives 1.0, and 42.5 stays 42.5.
        slider->setMaximumValue(duration.seconds() > 1 ? static_cast<float>(duration.seconds()) : 1.0f);
        slider->addTarget(this, &VideoCollectionViewCell::handleSliderChange, platform::valueChanged);
    }
    if (auto* label = videoEndLabel.get()) {
        label->setText(formatPlaybackTime(*seconds, true));
    }
    if (player) {
        platform::WeakRef<VideoCollectionViewCell> self = this;
        // The time 1/1 is one second, so the start label and the slider move once a second.
        // Observation begins only after the duration is known, when the slider already has its
        // range.
        player->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [self](platform::CMTime time) {
            if (auto* cell = self.get()) {
                cell->updatePlaybackTime(time);
            }
        });
    }
}

void VideoCollectionViewCell::updatePlaybackTime(platform::CMTime time) {
    const auto seconds = wholeSeconds(time);
    if (!seconds) {
        return;
    }
    if (auto* label = videoStartLabel.get()) {
        label->setText(formatPlaybackTime(*seconds, true));
    }
    if (auto* slider = videoProgressView.get()) {
        // In UIKit a value set from code sends no valueChanged, so this does not come back through
        // handleSliderChange as a seek.
        slider->setValue(static_cast<float>(*seconds));
    }
}

// Pauses and reports only when the layer's player has an item, so a cell without a video sends no
// pause event.
void VideoCollectionViewCell::pauseVideo() {
    const auto& shown = videoLayer ? videoLayer->player() : nullptr;
    if (shown && shown->currentItem()) {
        shown->pause();
        ZenkaDigitalAnalytics::videoPause();
    }
}

// Ends the ad's hold on the screen. The back image and the two ad controls are hidden in any case,
// but the ad view itself goes only when there is an item to play in its place.
void VideoCollectionViewCell::resumeContent() {
    backImageAdsView->setHidden(true);
    playAdsView->setHidden(true);
    pauseAdsView->setHidden(true);
    const auto& shown = videoLayer ? videoLayer->player() : nullptr;
    if (shown && shown->currentItem()) {
        adsRollPlayerView->setHidden(true);
        shown->play();
        ZenkaDigitalAnalytics::videoPlay();
    }
}

// Keeps the icon, the spinner, the vote countdown and the ad timer in step with what the player
// really does, whether a tap, an ad or buffering caused it. Repeated statuses are dropped first,
// since a paused status flips isPaused and a duplicate would flip it back.
void VideoCollectionViewCell::timeControlStatusChanged(Control status) {
    if (status == observedStatus_) {
        return;
    }
    observedStatus_ = status;
    switch (status) {
    case Control::paused:
        std::puts("Pause");
        if (isPaused) {
            startVoteTimer();
            isPaused = false;
        } else {
            if (votetimer) {
                votetimer->invalidate();
            }
            isPaused = true;
        }
        // The ad's delay was worked out from the playing position, which now stands still, so the
        // waiting start is cancelled.
        if (timerAdsShow) {
            timerAdsShow->invalidate();
        }
        if (auto* button = videoPlayButton.get()) {
            button->setImage(icon("ic_ugc_play"));
        }
        if (auto* spinner = videoLoadingView.get()) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        return;
    case Control::waitingToPlayAtSpecifiedRate:
        // While the player waits for data the viewer is not watching, so the countdown stops until
        // the playing status starts it again.
        if (votetimer) {
            votetimer->invalidate();
        }
        if (auto* spinner = videoLoadingView.get()) {
            spinner->startAnimating();
            spinner->setHidden(false);
        }
        return;
    case Control::playing:
        std::puts("Playing");
        ZenkaDigitalAnalytics::videoPlay();
        if (auto* button = videoPlayButton.get()) {
            button->setImage(icon("ic_ugc_pause"));
        }
        if (auto* spinner = videoLoadingView.get()) {
            spinner->stopAnimating();
            spinner->setHidden(true);
        }
        if (video_ && video_->voteAvailable) {
            // After a pause the countdown goes on from where it stopped; otherwise it begins at
            // voteAvailableAfter. From 10, a pause after four ticks leaves 6, and the first tick
            // after resuming shows "6s".
            if (!isPaused) {
                totalTime = video_->voteAvailableAfter;
            }
            isPaused = false;
            startVoteTimer();
        }
        return;
    }
}

void VideoCollectionViewCell::startVoteTimer() {
    // One countdown at a time, and only while the video plays: a paused status ends it above.
    if (votetimer) {
        votetimer->invalidate();
    }
    const auto& shown = videoLayer ? videoLayer->player() : nullptr;
    // Asks the player itself, so a call made while it is paused or waiting only ends the old
    // countdown and starts none.
    if (!shown || shown->timeControlStatus() != Control::playing) {
        return;
    }
    platform::WeakRef<VideoCollectionViewCell> self = this;
    votetimer =
        platform::RunLoop::main().scheduleTimer(kVoteTickSeconds, true, [self](platform::Timer& timer) {
            if (auto* cell = self.get()) {
                cell->updateTime();
            } else {
                // This timer repeats, so when the cell is gone it must end itself; the one-shot
                // timers need no such step.
                timer.invalidate();
            }
        });
}

// One tick: shows the number, then lowers it or opens voting. From 2 the label reads "2s", "1s"
// and "0s" on three ticks, and the third also calls enableVote, which puts "Vote" over the "0s".
void VideoCollectionViewCell::updateTime() {
    if (auto* label = voteLabel.get()) {
        label->setText(std::to_string(totalTime) + "s");
    }
    if (totalTime == 0) {
        enableVote();
    } else {
        --totalTime;
    }
}

void VideoCollectionViewCell::enableVote() {
    // The countdown repeats until it is invalidated, so without this it would keep ticking after
    // voting has opened.
    if (votetimer) {
        votetimer->invalidate();
    }
    if (auto* button = voteButton.get()) {
        button->setEnabled(true);
        button->setAlpha(1);
    }
    if (auto* label = voteLabel.get()) {
        label->setAlpha(1);
        label->setText("Vote");
    }
}

// Goes by the cell's own isPlaying, not the player's status, and sets the icon at once, before the
// status notice comes. Only the pause is reported to the measurement service here; a play is
// reported when the player reaches the playing status.
void VideoCollectionViewCell::videoPlayButtonTapped() {
    if (isPlaying) {
        if (player) {
            player->pause();
        }
        if (auto* button = videoPlayButton.get()) {
            button->setImage(icon("ic_ugc_play"));
        }
        isPlaying = false;
        ZenkaDigitalAnalytics::videoPause();
    } else {
        if (player) {
            player->play();
        }
        if (auto* button = videoPlayButton.get()) {
            button->setImage(icon("ic_ugc_pause"));
        }
        isPlaying = true;
    }
    const auto values = eventValues();
    AnalyticManager::shared().logZapContentPlayButtonClicked("zap_content_play_button_clicked", values[2],
                                                             values[3], values[4], values[5]);
}

void VideoCollectionViewCell::handleSliderChange() {
    auto* slider = videoProgressView.get();
    // A value that is not finite cannot be cast to whole seconds, so such a change is ignored.
    if (!slider || !std::isfinite(slider->value())) {
        return;
    }
    // Seeks go to whole seconds, cut downwards: 29.8 becomes 29.
    const auto target = static_cast<std::int64_t>(std::trunc(slider->value()));
    const auto values = eventValues();
    const auto& item = player ? player->currentItem() : nullptr;
    const auto duration = item ? wholeSeconds(item->duration()) : std::nullopt;
    AnalyticManager::shared().logZapSliderClicked(values[2], values[3],
                                                  duration ? formattedMediaTime(*duration) : "N/A");
    // The measurement service is told where the viewer went.
    ZenkaDigitalAnalytics::videoSeekWithPosition(item ? static_cast<double>(target) : 0.0);
    if (player) {
        player->seek(platform::CMTime::make(target, 1), [](bool) {});
    }
}

// Serves both skip buttons; without an item it neither seeks, plays nor reports.
void VideoCollectionViewCell::seekAndPlay(bool forward) {
    const auto& item = player ? player->currentItem() : nullptr;
    if (!item) {
        return;
    }
    const double duration = item->duration().seconds();
    const double now = player->currentTime().seconds();
    const double target = forward ? now + kSkipSeconds : std::max(now - kSkipSeconds, 0.0);
    // Back from second 4 gives max(-6, 0) = 0, and on from 12.7 gives 22.7, cut to 22. A target at
    // or past the end is not sought: on from 55 in a 60-second video would be 65, so the video
    // just plays on. An unknown duration that reads as NaN makes this test false as well.
    if (target < duration) {
        player->seek(platform::CMTime::make(static_cast<std::int64_t>(std::trunc(target)), 1));
    }
    player->play();
    if (auto* button = (forward ? videoForwardButton : videoBackwardButton).get()) {
        // Fades out and in at once: the button ends visible.
        platform::UIView::animate(1.0, [button] { button->setAlpha(0); });
        platform::UIView::animate(1.0, [button] { button->setAlpha(1); });
    }
    const auto values = eventValues();
    AnalyticManager::shared().logZapSkip10sClicked(values[2], values[3], forward ? "+10s" : "-10s");
}

void VideoCollectionViewCell::backwardButton() {
    seekAndPlay(false);
}

void VideoCollectionViewCell::forwardButton() {
    seekAndPlay(true);
}

// Each call cancels the earlier timer, so the controls hide the given time after the latest call.
void VideoCollectionViewCell::showControlsForSeconds(double seconds) {
    if (autoclosePlayerControl) {
        autoclosePlayerControl->invalidate();
    }
    platform::WeakRef<VideoCollectionViewCell> self = this;
    autoclosePlayerControl =
        platform::RunLoop::main().scheduleTimer(seconds, false, [self](platform::Timer&) {
            if (auto* cell = self.get()) {
                if (auto* controls = cell->videoControlView.get()) {
                    controls->setHidden(true);
                }
            }
        });
}

void VideoCollectionViewCell::handleVideoControlWithGesture() {
    if (auto* controls = videoControlView.get()) {
        controls->setHidden(false);
    }
    showControlsForSeconds(kControlsSeconds);
}

void VideoCollectionViewCell::didTapView() {
    // Zero seconds cancels the longer wait and hides the controls as soon as the run loop gets to
    // the timer.
    showControlsForSeconds(0);
}

// Shared by the fullscreen and close buttons, so the orientation lock, the icon and the status bar
// return to portrait together.
void VideoCollectionViewCell::rotateToPortrait() {
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    if (auto* button = videoFullscreenButton.get()) {
        button->setImage(icon("ic_fullscreen"));
    }
    setStatusBarColour(false);
}

void VideoCollectionViewCell::fullScreenButton() {
    if (auto* host = delegate.get()) {
        // The feed learns which item to keep in view before the rotation begins; a cell without an
        // index passes 0.
        host->setContentIndexVideo(indexPath.value_or(0));
    }
    // The interface's orientation decides, not the device's (which may lie flat).
    if (!interfaceIsLandscape()) {
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeRight);
        if (auto* button = videoFullscreenButton.get()) {
            button->setImage(icon("ic_fullscreen_exit"));
        }
        setStatusBarColour(true);
    } else {
        rotateToPortrait();
    }
    const auto values = eventValues();
    AnalyticManager::shared().logZapContentOrientationChange(values[2], values[3]);
}

// In landscape the first tap only returns to portrait and pauses; the next one, now in portrait,
// tells the feed to close and takes the player apart. The event values are read first, so they
// describe the video as it was when the tap came.
void VideoCollectionViewCell::closeVideoButton() {
    platform::UserDefaults::standard().setInteger(PlainDefaultsKeys::zapShowAds, 0);
    const auto values = eventValues();
    if (!interfaceIsLandscape()) {
        if (auto* host = delegate.get()) {
            host->closeVideo();
        }
        if (player) {
            player->pause();
            ZenkaDigitalAnalytics::videoPause();
            // With the item gone, resumeContent finds nothing to play, so a late ad callback
            // cannot start the closed video again.
            player->replaceCurrentItem(nullptr);
        }
        stopObserving();
    } else {
        rotateToPortrait();
        pauseVideo();
    }
    AnalyticManager::shared().logZapContentClose(values[0], values[1], values[2], values[3], values[4],
                                                 values[5]);
}

void VideoCollectionViewCell::contentDidFinishPlaying() {
    std::printf("video finish: indexpath: %s\n", indexPath ? std::to_string(*indexPath).c_str() : "nil");
    auto& conviva = ConvivaManager::shared();
    if (conviva.videoAnalytics) {
        // The end is reported before cleanup, as a Conviva session must still be open to take it.
        // The video's analytics are cleaned up before the shared ones.
        conviva.videoAnalytics->reportPlaybackEnded();
        conviva.videoAnalytics->cleanup();
    }
    if (conviva.analytics) {
        conviva.analytics->cleanup();
    }
    ZenkaDigitalAnalytics::videoComplete();
    if (auto* host = delegate.get()) {
        // The feed is told last, after the ended video's reports are done, as it may move on to
        // another cell.
        host->videoDidFinishPlaying(indexPath.value_or(0));
    }
}

} // namespace orvo
