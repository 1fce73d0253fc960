/*
 * Runs the video ads of one short-video cell, from the loaded manager to the return to the video.
 * The loader hands over a manager, whose LOADED event arms a timer, and the timer starts the ad if
 * the stored gate lets it. From then on the manager's events pause the video, show the ad's layer,
 * log to analytics and give control back through resumeContent(). The flags isPreRollAds_ and
 * isPostRollAds_ carry the kind of break from one call to the next. makeLoader() comes first, and
 * a shared_ptr must own the object by then.
 */
#include "Classes/UGC/TalentVideo/VideoCellAds.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/UGC/TalentVideo/VideoAdTags.hpp"
#include "Classes/UGC/TalentVideo/VideoCellHost.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace orvo {

namespace {

constexpr double kAdControlsSeconds = 3.0;
constexpr double kPreRollDelay = 1.0;

} // namespace

VideoCellAds::VideoCellAds(VideoCellHost* cell) : cell_(cell) {
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             adsRollPlayerView_, backImageAdsView_, playAdsView_, pauseAdsView_}) {
        view->setHidden(true);
    }
    adsRollPlayerView_->setAccessibilityIdentifier("feed.ads");
}

VideoCellAds::~VideoCellAds() {
    // A scheduled timer is also held by the run loop, so it would outlive this object unless it is
    // invalidated here.
    for (auto* timer : {&timerAdsShow_, &autoclosePlayerControlAds_}) {
        if (*timer) {
            (*timer)->invalidate();
        }
    }
    if (adsManager_) {
        adsManager_->destroy();
    }
}

// weak_from_this() is empty until a shared_ptr owns the object, so this cannot be done in the
// constructor.
void VideoCellAds::makeLoader() {
    adsLoader_ = std::make_shared<platform::IMAAdsLoader>();
    adsLoader_->delegate = weak_from_this();
}

void VideoCellAds::pauseAd() {
    if (adsManager_) {
        adsManager_->pause();
    }
}

void VideoCellAds::hideControls() {
    backImageAdsView_->setHidden(true);
    playAdsView_->setHidden(true);
    pauseAdsView_->setHidden(true);
}

void VideoCellAds::hideRoll() {
    adsRollPlayerView_->setHidden(true);
}

void VideoCellAds::resumeContent() {
    if (auto* cell = cell_.get()) {
        cell->resumeContent();
    }
}

std::array<std::string, 3> VideoCellAds::adTagUrls(const std::string& videoName) const {
    const auto* cell = cell_.get();
    // Without a cell or a record the tag builder gets a null record.
    const auto* shown = cell && cell->video() ? &*cell->video() : nullptr;
    auto tags = videoAdTags(shown, videoName, ProfileStore::read().has_value(),
                            Defaults::get(DefaultsKeys::targetAudience).value_or(""));
    std::printf("testing %s\n", tags[0].c_str());
    return tags;
}

// Arms the timer that starts the loaded ad. A pre-roll waits one second. Any other break waits for
// the half of the video or, once that is past, for half a second before its end: in a 60 s video
// the wait is 20 s when called at 10 s, and 19.5 s when called at 40 s. Without a player or a
// record the timer stays as it is, but isPreRollAds_ has already changed.
void VideoCellAds::scheduleAdStart(bool isPreRoll) {
    isPreRollAds_ = isPreRoll;
    auto* cell = cell_.get();
    const auto& player = cell ? cell->playback().player() : nullptr;
    if (!player || !cell->video()) {
        return;
    }
    const auto& item = player->currentItem();
    const double duration = item ? item->asset().duration().seconds() : 0;
    const double now = player->currentTime().seconds();
    adTagUrls(cell->video()->title);
    double delay = kPreRollDelay;
    if (!isPreRoll) {
        delay = duration * 0.5 - now;
        if (delay < 0 && !isPostRollAds_) {
            delay = duration - 0.5 - now;
        }
    }
    // Once the flag is set at the bottom of this method, later calls stop here and leave the
    // pending timer alone.
    if (isPostRollAds_) {
        return;
    }
    // One start is pending at a time; a second timer would call start() on the manager twice.
    if (timerAdsShow_) {
        timerAdsShow_->invalidate();
    }
    platform::WeakRef<VideoCellAds> self = this;
    timerAdsShow_ = platform::RunLoop::main().scheduleTimer(std::max(delay, 0.0), false,
                                                            [self, isPreRoll](platform::Timer&) {
                                                                if (auto* cell = self.get()) {
                                                                    cell->startAdsIfAllowed(isPreRoll);
                                                                }
                                                            });
    // Still negative after the second sum, as at 59.8 s of 60 (59.5 - 59.8 = -0.3): the video is
    // in its last half second, the timer fires without a wait and no further break is scheduled.
    if (delay < 0) {
        isPostRollAds_ = true;
    }
}

// Called by the timer. The stored gate counts for a pre-roll alone: 0, 1000 or no value lets it
// start, while 1 or 999 holds it back. Closing the feed in portrait or landscape writes 0 to the
// same key.
void VideoCellAds::startAdsIfAllowed(bool isPreRoll) {
    if (isPreRoll) {
        const auto gate =
            platform::UserDefaults::standard().integer(PlainDefaultsKeys::zapShowAds).value_or(0);
        if (gate != 0 && gate != 1000) {
            return;
        }
    }
    if (adsManager_) {
        adsManager_->start();
    }
}

// Shows one of the two buttons, picked by isTappedAdsVideo_: play while the viewer has the ad
// paused, pause while it runs. Each call restarts the three seconds, so an earlier timer cannot
// hide the buttons too soon.
void VideoCellAds::showAdControls() {
    if (autoclosePlayerControlAds_) {
        autoclosePlayerControlAds_->invalidate();
    }
    playAdsView_->setHidden(!isTappedAdsVideo_);
    pauseAdsView_->setHidden(isTappedAdsVideo_);
    platform::WeakRef<VideoCellAds> self = this;
    autoclosePlayerControlAds_ =
        platform::RunLoop::main().scheduleTimer(kAdControlsSeconds, false, [self](platform::Timer&) {
            if (auto* cell = self.get()) {
                cell->playAdsView_->setHidden(true);
                cell->pauseAdsView_->setHidden(true);
            }
        });
}

void VideoCellAds::playPauseAdsAction() {
    if (!isTappedAdsVideo_) {
        if (adsManager_) {
            adsManager_->pause();
        }
        ZenkaDigitalAnalytics::videoAdPause(std::nullopt);
    } else if (adsManager_) {
        adsManager_->resume();
    }
    // The flag flips before the controls are drawn, as showAdControls() reads it: the first tap
    // pauses the ad and brings up the play button.
    isTappedAdsVideo_ = !isTappedAdsVideo_;
    showAdControls();
}

// The loader has to hear that the video is over, since the SDK plays its post-roll ads on that
// signal.
void VideoCellAds::contentAdsDidFinishPlaying() {
    if (adsLoader_) {
        adsLoader_->contentComplete();
    }
}

void VideoCellAds::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                              const platform::IMAAdsLoadedData& data) {
    adsManager_ = data.adsManager;
    if (!adsManager_) {
        return;
    }
    adsManager_->delegate = weak_from_this();
    auto* cell = cell_.get();
    // The click-through browser needs a screen to appear over; without one the manager is kept but
    // not initialized.
    if (auto* screen = cell ? cell->presentingScreen() : nullptr) {
        platform::IMAAdsRenderingSettings settings;
        settings.webOpenerDelegate = weak_from_this();
        settings.webOpenerPresentingController =
            std::static_pointer_cast<platform::UIViewController>(screen->shared_from_this());
        adsManager_->initialize(settings);
    }
}

void VideoCellAds::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                                const platform::IMAAdLoadingErrorData& data) {
    std::printf("Error loading ads: %s\n", data.adError.message.c_str());
    ZenkaDigitalAnalytics::videoAdError(std::nullopt, data.adError.message);
    // With no ad to wait for, the video goes on.
    resumeContent();
}

// Turns the manager's events into analytics calls and changes on screen. The branches that end an
// ad or fail to fetch one finish with resumeContent(), so the viewer gets back to the video; event
// types without a case are printed by number and otherwise ignored.
void VideoCellAds::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                               const platform::IMAAdEvent& event) {
    using Type = platform::IMAAdEventType;
    std::printf("adsManager_ %d\n", static_cast<int>(event.type));
    auto label = [&event] { std::printf("%s\n", platform::imaAdEventTypeName(event.type)); };
    switch (event.type) {
    case Type::AD_BREAK_FETCH_ERROR:
        label();
        ZenkaDigitalAnalytics::videoAdError(std::nullopt, std::string("AD_BREAK_FETCH_ERROR"));
        resumeContent();
        return;
    case Type::LOADED:
        label();
        // The flag holds the kind of break last scheduled and starts as true, so the first ad
        // loaded counts as a pre-roll unless a break was scheduled before it.
        scheduleAdStart(isPreRollAds_);
        return;
    case Type::STARTED:
        label();
        ZenkaDigitalAnalytics::videoAdPlay(std::nullopt);
        adStarted();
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
        // The ad is running again, so the video beneath it must stay paused.
        if (auto* cell = cell_.get())
            cell->playback().pauseVideo();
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
        // Another manager may have taken this one's place, so the member is cleared just when it
        // still holds the destroyed one.
        if (adsManager_.get() == &manager) {
            adsManager_.reset();
        }
        resumeContent();
        return;
    }
    default:
        return;
    }
}

// An ad plays over the video: the video pauses and the ad's layer shows.
void VideoCellAds::adStarted() {
    auto* cell = cell_.get();
    if (cell)
        cell->playback().pauseVideo();
    adsRollPlayerView_->setHidden(false);
    if (auto* spinner = cell ? cell->outlets().videoLoadingView.get() : nullptr) {
        // Set before the stop, so that stopping the spinner also hides it.
        spinner->setHidesWhenStopped(true);
        spinner->stopAnimating();
    }
    backImageAdsView_->setHidden(false);
}

void VideoCellAds::adsManagerDidReceiveAdError(platform::IMAAdsManager&, const platform::IMAAdError& error) {
    std::printf("AdsManager error: %s\n", error.message.c_str());
    ZenkaDigitalAnalytics::videoAdError(std::nullopt, error.message);
    // A pre-roll stands between the viewer and the video, so its failure has to start the video.
    // In other breaks the error is just logged.
    if (isPreRollAds_) {
        resumeContent();
    }
}

void VideoCellAds::adsManagerDidRequestContentPause(platform::IMAAdsManager& manager) {
    std::printf("adsManagerDidRequestContentPause %p\n", static_cast<const void*>(&manager));
    // The video stops before the break is reported, so the session does not count it as playing
    // during the ad.
    if (auto* cell = cell_.get())
        cell->playback().pauseVideo();
    ConvivaManager::shared().reportAdBreakStarted();
}

void VideoCellAds::adsManagerDidRequestContentResume(platform::IMAAdsManager& manager) {
    std::printf("adsManagerDidRequestContentResume %zu\n", std::hash<const void*>{}(&manager));
    // The end is reported and the break flag cleared, so the next break is reported again.
    ConvivaManager::shared().reportAdBreakEnded();
}

// The ad waits while its page is open and goes on when the page closes. isTappedAdsVideo_ is left
// alone, as the viewer did not use the ad's own button.
void VideoCellAds::webOpenerWillOpenInAppBrowser() {
    std::puts("open will web in app");
    if (adsManager_) {
        adsManager_->pause();
    }
}

void VideoCellAds::webOpenerDidCloseInAppBrowser() {
    std::puts("open did Close web in app");
    if (adsManager_) {
        adsManager_->resume();
    }
}

} // namespace orvo
