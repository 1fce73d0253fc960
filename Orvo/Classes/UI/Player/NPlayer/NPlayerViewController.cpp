/*
 * Shows the player page and joins its parts: the session plays the content, while the controls,
 * banner and ads are told what to do as it changes. viewDidLoad builds the views and lets the
 * presenter choose how playback begins. Appearing starts or resumes the session; disappearing ends
 * it or leaves it paused, depending on why the screen goes. Screen capture cuts across all this:
 * it hides and pauses the content until it stops.
 */
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerContentLink.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/StreamAddress.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/OrientationChange.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

// The parts are only created here; gestures and the banner are installed in viewDidLoad, when
// there are views to attach them to.
NPlayerViewController::NPlayerViewController()
    : platform::UIViewController("NPlayerViewController"),
      controls_(std::make_shared<NPlayerControls>(*this)), banner_(std::make_shared<NPlayerBanner>(*this)),
      adControls_(std::make_shared<NPlayerAdControls>(*this)), ads_(std::make_shared<NPlayerAds>(this)),
      session_(std::make_shared<NPlayerSession>(this)) {
    registerPlainScreenNib(nibName());
}

// No watch position is posted from here, as close empties the player without calling end. That has
// to happen earlier, in viewWillDisappear.
NPlayerViewController::~NPlayerViewController() {
    ads_->destroyManager();
    session_->close();
}

// Without a presenter the caller gets an empty state: kind other, no item, no link. It is static
// because a reference is returned.
const NPlayerState& NPlayerViewController::state() const {
    static const NPlayerState none;
    return presenter_ ? presenter_->state() : none;
}

// Call it before the view loads, since viewDidLoad asks the presenter only once how to start.
void NPlayerViewController::embed(NPlayerViewControllerDelegate* host, NPlayerInput input) {
    host_ = host;
    presenter_->open(std::move(input));
}

void NPlayerViewController::nameItem(std::optional<std::int64_t> id, std::optional<std::string> title) {
    presenter_->nameItem(id, std::move(title));
}

void NPlayerViewController::showTitle(const std::string& title) {
    controls_->showTitle(title);
}

// A call made before the controls are installed is dropped, not kept for later.
void NPlayerViewController::setBackButtonHidden(bool hidden) {
    if (controls_->isInstalled()) {
        controls_->setBackHidden(hidden);
    }
}

// The indicator does not exist until the views are built, so earlier calls do nothing.
void NPlayerViewController::showLoading(bool loading) {
    if (!outlets_.loadingActivity) {
        return;
    }
    if (loading) {
        outlets_.loadingActivity->startAnimating();
    } else {
        outlets_.loadingActivity->stopAnimating();
    }
}

void NPlayerViewController::hideControls() {
    if (controls_->isInstalled()) {
        controls_->hideOverlay();
    }
}

void NPlayerViewController::waitForItem() {
    endPlaybackSession();
    showLoading(true);
    hideControls();
}

void NPlayerViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // Comes first: the gestures, the spinner and the capture check below all use the outlets it
    // fills.
    buildViews();
    observeWaiting();
    controls_->installGestures(*outlets_.playerView);
    switch (presenter_->startOnLoad()) {
    case NPlayerStart::host:
        break;
    case NPlayerStart::plainAddress:
        hideControls();
        playUrl(state().opened.urlLink, std::nullopt);
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
        break;
    case NPlayerStart::contentLink:
        hideControls();
        loadContentLink();
        break;
    }
    banner_->install(*view(), weak_from_this(), ads_);
    // The capture notification tells only of changes, so a recording already running when the page
    // loads has to be noticed here.
    checkCapture();
    // Raised after the banner is installed in the same root view, so that the banner cannot cover
    // the spinner.
    view()->bringSubviewToFront(outlets_.loadingActivity.get());
    presenter_->fetchAdsDuration();
}

// The page keeps this observation, so the callback holds the page weakly; a strong reference would
// keep both alive. Paused and playing both count as not waiting, so either one takes the spinner
// away.
void NPlayerViewController::observeWaiting() {
    waitingObservation_ = videoPlayer()->observeTimeControlStatus(
        [self =
             platform::WeakRef<NPlayerViewController>(this)](platform::AVPlayer::TimeControlStatus status) {
            auto* page = self.get();
            if (!page || !page->controls_->isInstalled()) {
                return;
            }
            const bool waiting =
                status == platform::AVPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate;
            page->controls_->showWaiting(waiting);
            page->showLoading(waiting);
        },
        true);
}

void NPlayerViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    // UIKit can call viewWillAppear again without viewDidDisappear, as after a cancelled swipe
    // back. Clearing first keeps each notification from being handled twice.
    observers_.clear();
    auto& center = platform::NotificationCenter::defaultCenter();
    const platform::WeakRef<NPlayerViewController> self(this);
    observers_.push_back(
        center.addObserver("UIApplicationDidEnterBackgroundNotification",
                           [](const platform::Notification&) { std::puts("appMovedToBackground"); }));
    observers_.push_back(
        center.addObserver("UIApplicationWillEnterForegroundNotification",
                           [](const platform::Notification&) { std::puts("appCameToForeground"); }));
    observers_.push_back(center.addObserver(platform::AVPlayerItem::didPlayToEndTimeNotification,
                                            [self](const platform::Notification& notification) {
                                                if (auto* page = self.get()) {
                                                    page->contentDidFinishPlaying(notification);
                                                }
                                            }));
    observers_.push_back(
        center.addObserver(kDeviceOrientationDidChangeNotification, [self](const platform::Notification&) {
            if (auto* page = self.get()) {
                page->viewWillTransition();
            }
        }));
    observers_.push_back(center.addObserver(platform::UIScreen::capturedDidChangeNotification,
                                            [self](const platform::Notification&) {
                                                if (auto* page = self.get()) {
                                                    page->checkStatusRecording();
                                                }
                                            }));
}

// Starting waits until here because startPlayback and playLink both need the view in a window. A
// session that was merely covered still has its item and goes on with startPlayback; one that
// ended while away has none and is loaded again by resumeIfAway.
void NPlayerViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    ads_->skip();
    startPlayback();
    resumeIfAway();
}

void NPlayerViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // The presenter may turn away into covered for a session that posts no position. Covered does
    // nothing here; viewDidDisappear pauses the item.
    switch (presenter_->sessionOnDisappear(disappearance())) {
    case NPlayerDisappearance::covered:
        return;
    case NPlayerDisappearance::leaving:
        session_->end(false);
        return;
    case NPlayerDisappearance::away:
        session_->end(true);
        return;
    }
}

// Presented over (the presentation is set on the root before it starts), popped or dismissed (the
// screen or one of its containers), or else away: a tab, pillar or page pushed in its place.
NPlayerDisappearance NPlayerViewController::disappearance() const {
    // The walk goes up through the containers because the flag may be set on one of them: when a
    // navigation controller is dismissed, the page itself is not moving. A presentation found at
    // any level wins at once, even after leaving was noted lower down. A tab switch sets neither,
    // which gives away.
    bool leaving = false;
    for (const platform::UIViewController* shown = this; shown; shown = shown->parent()) {
        if (shown->presentedViewController() && !shown->presentedViewController()->isBeingDismissed()) {
            return NPlayerDisappearance::covered;
        }
        leaving = leaving || shown->isMovingFromParent() || shown->isBeingDismissed();
    }
    return leaving ? NPlayerDisappearance::leaving : NPlayerDisappearance::away;
}

// The link whose session ended while the screen was away plays again from its posted position,
// with the host's next/previous choice it had.
void NPlayerViewController::resumeIfAway() {
    // Taken even when an item is already playing; the kept link is then dropped and cannot start
    // at a later appearance.
    auto resume = presenter_->takeResume();
    if (!resume || videoPlayer()->currentItem()) {
        return;
    }
    playLink(std::move(resume->link), resume->kind, std::move(resume->clusterName));
    // Applied after playLink, because handing over a link starts the next/previous choice again
    // and would wipe one set before.
    if (resume->nextPrev) {
        showNextPrevButtons(resume->nextPrev->first, resume->nextPrev->second);
    }
}

void NPlayerViewController::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    observers_.clear();
    ads_->pause();
    // When viewWillDisappear ended the session the item is already gone, so this pauses a session
    // that goes on, such as one covered by a presented screen.
    if (videoPlayer()->currentItem()) {
        videoPlayer()->pause();
        controls_->showPlaying(false);
    }
}

void NPlayerViewController::contentDidFinishPlaying(const platform::Notification& notification) {
    // Ads must hear of the end of this content only, not of another player's item.
    if (session_->isOwnItem(notification)) {
        ads_->contentComplete();
    }
}

void NPlayerViewController::presentUnplayableAlert() {
    auto alert = platform::UIAlertController::make(kCannotLoadTitle, kCannotLoadMessage,
                                                   platform::UIAlertControllerStyle::alert);
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle, {}));
    present(std::move(alert), true);
}

bool NPlayerViewController::isOnScreen() {
    return view()->window() != nullptr;
}

void NPlayerViewController::adsEnded() {
    // The interval is read when the ads end, not when the page loads, so an ad durations answer
    // that came in the meantime counts.
    banner_->loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
}

void NPlayerViewController::bannerFailed() {
    banner_->hideBanner();
}

void NPlayerViewController::hideContentView() {
    outlets_.playerView->setHidden(true);
}

void NPlayerViewController::showContentView() {
    videoPlayer()->setMuted(false);
    // During capture the sound is unmuted but the view stays hidden; checkCapture shows it once
    // capture stops.
    if (!platform::UIScreen::main().isCaptured()) {
        outlets_.playerView->setHidden(false);
    }
}

void NPlayerViewController::checkStatusRecording() {
    checkCapture();
}

// Runs at load and on every capture change. At load there is usually no item yet, so startPlayback
// returns and just the view's visibility is set.
void NPlayerViewController::checkCapture() {
    if (platform::UIScreen::main().isCaptured()) {
        outlets_.playerView->setHidden(true);
        pauseContent();
        std::puts("record on");
    } else {
        outlets_.playerView->setHidden(false);
        startPlayback();
        std::puts("record off");
    }
}

void NPlayerViewController::loadContentLink() {
    // A player without a content type of its own waits for its host's playLink or playUrl.
    contentLink_ = std::make_shared<NPlayerContentLink>(this);
    // The type is the one the player was opened with, while the id is the item named last. A
    // missing type goes in as an empty string and a missing id as 0; if load returns false, the
    // loader is not kept.
    if (!contentLink_->load(state().opened.contentType.value_or(""), state().itemId.value_or(0))) {
        contentLink_.reset();
    }
}

void NPlayerViewController::showContentError() {
    showLoading(false);
    outlets_.lblErrorMessage->setText(kCannotLoadTitle);
    outlets_.lblErrorMessage->setHidden(false);
    // Play would do nothing here, as startPlayback returns without an item.
    controls_->hidePlay();
}

// UIKit names the sides in opposite ways for device and interface: a device turned landscapeLeft
// shows the interface as landscapeRight. This mask therefore matches the landscapeLeft that
// viewDidLoad passes to lockOrientation.
unsigned NPlayerViewController::supportedInterfaceOrientations() const {
    return platform::orientationPortrait | platform::orientationLandscapeRight;
}

} // namespace orvo
