// The short-video cell's video ads: the tags, when a loaded ad starts, the ad events and errors,
// the content pause and resume requests, the ad's own play/pause control and click-through page.
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/UGC/TalentVideo/VideoAdTags.hpp"
#include "Classes/UGC/TalentVideo/VideoCellAdsBridge.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>
#include <functional>

namespace orvo {

namespace {

constexpr double kAdControlsSeconds = 3.0;
constexpr double kPreRollDelay = 1.0;

} // namespace

// Builds the three tags from the current video (null when there is none), the given name, whether
// a profile is stored, and the stored target audience, which is empty text when unset.
std::array<std::string, 3> VideoCollectionViewCell::adTagUrls(const std::string& videoName) const {
    auto tags = videoAdTags(video_ ? &*video_ : nullptr, videoName, ProfileStore::read().has_value(),
                            Defaults::get(DefaultsKeys::targetAudience).value_or(""));
    std::printf("testing %s\n", tags[0].c_str());
    return tags;
}

// Chooses when the loaded ad starts and sets a one-shot timer for it. A pre-roll waits
// kPreRollDelay. Otherwise the aim is the middle of the video, and if that has passed, half a
// second before its end. In a 60-second video at second 10 the delay is 30 - 10 = 20; at second 40
// the middle gives -10, so it becomes 59.5 - 40 = 19.5.
void VideoCollectionViewCell::scheduleAdStart(bool isPreRoll) {
    isPreRollAds = isPreRoll;
    if (!player || !video_) {
        return;
    }
    const auto& item = player->currentItem();
    const double duration = item ? item->asset().duration().seconds() : 0;
    const double now = player->currentTime().seconds();
    adTagUrls(video_->title);
    double delay = kPreRollDelay;
    if (!isPreRoll) {
        delay = duration * 0.5 - now;
        if (delay < 0 && !isPostRollAds) {
            delay = duration - 0.5 - now;
        }
    }
    // Once the last ad place has been used, later calls set no timer and leave a waiting one
    // alone.
    if (isPostRollAds) {
        return;
    }
    // One ad start may wait at a time; without this an earlier timer would call start a second
    // time.
    if (timerAdsShow) {
        timerAdsShow->invalidate();
    }
    platform::WeakRef<VideoCollectionViewCell> self = this;
    // A negative delay is raised to 0, so the ad starts on the next turn of the run loop. The cell
    // is held weakly because it may be gone before the timer fires.
    timerAdsShow = platform::RunLoop::main().scheduleTimer(std::max(delay, 0.0), false,
                                                           [self, isPreRoll](platform::Timer&) {
                                                               if (auto* cell = self.get()) {
                                                                   cell->startAdsIfAllowed(isPreRoll);
                                                               }
                                                           });
    // Still negative means that even the place near the end has passed: at second 59.8 of 60 the
    // delay is 59.5 - 59.8 = -0.3. This ad starts at once and the flag stops further ones.
    if (delay < 0) {
        isPostRollAds = true;
    }
}

// Runs when the timer of scheduleAdStart fires. The stored zapShowAds value holds back pre-rolls
// only: an unset key reads as 0 and lets the ad start, as does 1000, while other values stop it.
// closeVideoButton writes 0 to the same key.
void VideoCollectionViewCell::startAdsIfAllowed(bool isPreRoll) {
    if (isPreRoll) {
        const auto gate =
            platform::UserDefaults::standard().integer(PlainDefaultsKeys::zapShowAds).value_or(0);
        if (gate != 0 && gate != 1000) {
            return;
        }
    }
    // The manager may have been dropped by a SKIPPED event while the timer was waiting.
    if (adsManager) {
        adsManager->start();
    }
}

// Shows one of the two ad controls for kAdControlsSeconds. isTappedAdsVideo means the viewer has
// paused the ad, so the play view appears; otherwise the pause view does. A repeated call cancels
// the old timer first, or that timer would hide the control too early.
void VideoCollectionViewCell::showAdControls() {
    if (autoclosePlayerControlAds) {
        autoclosePlayerControlAds->invalidate();
    }
    playAdsView->setHidden(!isTappedAdsVideo);
    pauseAdsView->setHidden(isTappedAdsVideo);
    platform::WeakRef<VideoCollectionViewCell> self = this;
    autoclosePlayerControlAds =
        platform::RunLoop::main().scheduleTimer(kAdControlsSeconds, false, [self](platform::Timer&) {
            if (auto* cell = self.get()) {
                cell->playAdsView->setHidden(true);
                cell->pauseAdsView->setHidden(true);
            }
        });
}

void VideoCollectionViewCell::playPauseAdsAction() {
    if (!isTappedAdsVideo) {
        if (adsManager) {
            adsManager->pause();
        }
        ZenkaDigitalAnalytics::videoAdPause(std::nullopt);
    } else if (adsManager) {
        adsManager->resume();
    }
    // Flipped before showAdControls, which reads the flag to pick the view: after a pause it must
    // already be true for the play view to appear.
    isTappedAdsVideo = !isTappedAdsVideo;
    showAdControls();
}

// Leaving from the ad's back image follows the cell's close button: in landscape it first returns
// to portrait and pauses, in portrait it closes the feed.
void VideoCollectionViewCell::backImageTapped() {
    closeVideoButton();
}

// The IMA loader takes this call as the end of the content, which is its cue for post-roll ads.
void VideoCollectionViewCell::contentAdsDidFinishPlaying() {
    if (adsLoader) {
        adsLoader->contentComplete();
    }
}

void VideoCollectionViewCell::adsLoaderAdsLoadedWithData(const platform::IMAAdsLoadedData& data) {
    // Kept in the cell because the start timer, the ad controls and the web page callbacks all
    // reach the ad through this field. It is replaced even when the loaded data brings no manager.
    adsManager = data.adsManager;
    if (!adsManager) {
        return;
    }
    // Set before initialize, so the bridge is already listening when the LOADED event comes and
    // scheduleAdStart can follow.
    adsManager->delegate = adsBridge_;
    if (auto* screen = viewController.get()) {
        platform::IMAAdsRenderingSettings settings;
        settings.webOpenerDelegate = adsBridge_;
        // The settings share ownership of the presenting screen, so the screen must already be
        // held by a shared_ptr. Without a screen the manager is not initialized.
        settings.webOpenerPresentingController =
            std::static_pointer_cast<platform::UIViewController>(screen->shared_from_this());
        adsManager->initialize(settings);
    }
}

// No ad will come from this request, so the failure is reported and the video goes on, with the ad
// views hidden.
void VideoCollectionViewCell::adsLoaderFailedWithErrorData(const platform::IMAAdLoadingErrorData& data) {
    std::printf("Error loading ads: %s\n", data.adError.message.c_str());
    ZenkaDigitalAnalytics::videoAdError(std::nullopt, data.adError.message);
    resumeContent();
}

// Drives the cell through an ad's life: LOADED sets the start timer, STARTED pauses the video and
// uncovers the ad view, and COMPLETE, SKIPPED or a failed fetch hands the screen back through
// resumeContent. Events without a case are only printed by number.
void VideoCollectionViewCell::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                                          const platform::IMAAdEvent& event) {
    using Type = platform::IMAAdEventType;
    std::printf("adsManager %d\n", static_cast<int>(event.type));
    auto label = [&event] { std::printf("%s\n", platform::imaAdEventTypeName(event.type)); };
    switch (event.type) {
    case Type::AD_BREAK_FETCH_ERROR:
        label();
        ZenkaDigitalAnalytics::videoAdError(std::nullopt, std::string("AD_BREAK_FETCH_ERROR"));
        resumeContent();
        return;
    case Type::LOADED:
        label();
        // Passes on the kind of ad already noted in isPreRollAds, which decides both the delay and
        // the zapShowAds check.
        scheduleAdStart(isPreRollAds);
        return;
    case Type::STARTED:
        label();
        ZenkaDigitalAnalytics::videoAdPlay(std::nullopt);
        // The video is paused before the ad view is shown, so the two do not play together.
        pauseVideo();
        adsRollPlayerView->setHidden(false);
        if (auto* spinner = videoLoadingView.get()) {
            spinner->setHidesWhenStopped(true);
            spinner->stopAnimating();
        }
        backImageAdsView->setHidden(false);
        return;
    case Type::TAPPED:
        label();
        ZenkaDigitalAnalytics::videoAdClicked(std::nullopt);
        showAdControls();
        return;
    case Type::CLICKED:
        label();
        ZenkaDigitalAnalytics::videoAdClicked(std::nullopt);
        return;
    case Type::PAUSE:
        label();
        ZenkaDigitalAnalytics::videoAdPause(std::nullopt);
        return;
    case Type::RESUME:
        label();
        // It is the ad that resumes here, so the video beneath it is paused again, not played.
        pauseVideo();
        return;
    case Type::MIDPOINT:
        label();
        return;
    case Type::COMPLETE:
        label();
        ZenkaDigitalAnalytics::videoAdComplete(std::nullopt);
        resumeContent();
        return;
    case Type::SKIPPED: {
        label();
        ZenkaDigitalAnalytics::videoAdSkipped(std::nullopt);
        auto keep = manager.shared_from_this(); // the manager outlives its own callback
        manager.destroy();
        // The field is cleared only if it still holds the manager that was skipped; a manager
        // loaded since then must stay.
        if (adsManager.get() == &manager) {
            adsManager.reset();
        }
        resumeContent();
        return;
    }
    default:
        return;
    }
}

void VideoCollectionViewCell::adsManagerDidReceiveAdError(const platform::IMAAdError& error) {
    std::printf("AdsManager error: %s\n", error.message.c_str());
    ZenkaDigitalAnalytics::videoAdError(std::nullopt, error.message);
    if (isPreRollAds) {
        resumeContent();
    }
}

// Pauses the video before Conviva is told that the ad break has begun.
void VideoCollectionViewCell::adsManagerDidRequestContentPause(platform::IMAAdsManager& manager) {
    std::printf("adsManagerDidRequestContentPause %p\n", static_cast<const void*>(&manager));
    pauseVideo();
    ConvivaManager::shared().reportAdBreakStarted();
}

// Only the break's end is handled here; the video is restarted by resumeContent from the ad
// events.
void VideoCollectionViewCell::adsManagerDidRequestContentResume(platform::IMAAdsManager& manager) {
    std::printf("adsManagerDidRequestContentResume %zu\n", std::hash<const void*>{}(&manager));
    // The end is reported and the break flag cleared, so the next break is reported again.
    ConvivaManager::shared().reportAdBreakEnded();
}

// The ad waits while its click-through page covers it, and webOpenerDidCloseInAppBrowser lets it
// go on. The viewer's own pause flag, isTappedAdsVideo, is not touched by either.
void VideoCollectionViewCell::webOpenerWillOpenInAppBrowser() {
    std::puts("open will web in app");
    if (adsManager) {
        adsManager->pause();
    }
}

void VideoCollectionViewCell::webOpenerDidCloseInAppBrowser() {
    std::puts("open did Close web in app");
    if (adsManager) {
        adsManager->resume();
    }
}

// The bridge is the delegate handed to the ads manager and its web opener, and it passes each
// callback to the cell method of the same name. cell_ is checked on every call, so a callback that
// comes after the cell has gone does nothing.
VideoCellAdsBridge::VideoCellAdsBridge(VideoCollectionViewCell* cell) : cell_(cell) {}

void VideoCellAdsBridge::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                                    const platform::IMAAdsLoadedData& data) {
    if (auto* cell = cell_.get()) {
        cell->adsLoaderAdsLoadedWithData(data);
    }
}

void VideoCellAdsBridge::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                                      const platform::IMAAdLoadingErrorData& data) {
    if (auto* cell = cell_.get()) {
        cell->adsLoaderFailedWithErrorData(data);
    }
}

// The manager is passed along with the event because the SKIPPED case has to destroy the very
// manager that sent it.
void VideoCellAdsBridge::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                                     const platform::IMAAdEvent& event) {
    if (auto* cell = cell_.get()) {
        cell->adsManagerDidReceiveAdEvent(manager, event);
    }
}

void VideoCellAdsBridge::adsManagerDidReceiveAdError(platform::IMAAdsManager&,
                                                     const platform::IMAAdError& error) {
    if (auto* cell = cell_.get()) {
        cell->adsManagerDidReceiveAdError(error);
    }
}

void VideoCellAdsBridge::adsManagerDidRequestContentPause(platform::IMAAdsManager& manager) {
    if (auto* cell = cell_.get()) {
        cell->adsManagerDidRequestContentPause(manager);
    }
}

void VideoCellAdsBridge::adsManagerDidRequestContentResume(platform::IMAAdsManager& manager) {
    if (auto* cell = cell_.get()) {
        cell->adsManagerDidRequestContentResume(manager);
    }
}

void VideoCellAdsBridge::webOpenerWillOpenInAppBrowser() {
    if (auto* cell = cell_.get()) {
        cell->webOpenerWillOpenInAppBrowser();
    }
}

void VideoCellAdsBridge::webOpenerDidCloseInAppBrowser() {
    if (auto* cell = cell_.get()) {
        cell->webOpenerDidCloseInAppBrowser();
    }
}

} // namespace orvo
