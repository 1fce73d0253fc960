/*
 * Builds and places the page's own views and carries out the taps that the controls overlay hands
 * on. buildViews stacks the views once, and layoutViews places them again from the page's bounds
 * on each layout pass. Play, pause and skip go through the session, while seeks go straight to its
 * AVPlayer. Back, fullscreen, next and previous end by telling the host, which is held weakly and
 * may be absent. A rotation restyles the status bar and the window, then brings the controls and
 * the banner into line.
 */
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImpactFeedbackGenerator.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

// A double tap skips this far.
constexpr std::int64_t kSkipSeconds = 10;

// The catalogue images of the controls.
void registerPlayerImages() {
    const std::pair<const char*, platform::CGSize> images[] = {
        {"ic_play", {44, 44}},
        {"ic_pause", {44, 44}},
        {"ic_prev", {36, 36}},
        {"ic_next", {36, 36}},
        {"ic_back", {32, 32}},
        {"ic_fullscreen", {32, 32}},
        {"ic_fullscreen_exit", {32, 32}},
        {"ic_setting", {32, 32}},
        {"ic_live", {12, 12}},
    };
    for (const auto& image : images) {
        // A name that already resolves is skipped, so an image that is already there is not
        // replaced by this entry, which carries only a size.
        if (!platform::UIImage::named(image.first)) {
            platform::UIImage::registerNamed(image.first, image.second);
        }
    }
}

} // namespace

// Needs the root view, since everything is added to it. The order of the addSubview calls is the
// stacking order: the video lies lowest and the ad surface covers it, with the spinner and the
// error label added last so that nothing built here hides them.
void NPlayerViewController::buildViews() {
    registerPlayerImages();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::black());
    auto& o = outlets_;
    o.playerView = std::make_shared<platform::UIView>();
    o.playerView->setAccessibilityIdentifier("player.video");
    // The layer is tied to the session's player rather than to an item, so the picture follows
    // whatever item that player is given and no new layer is needed.
    o.videoSurface = std::make_shared<platform::AVPlayerLayer>(videoPlayer());
    // The whole picture is fitted without stretching. A 16:9 video in a 400 by 300 view is drawn
    // 400 by 225, leaving 37.5 points of the black root above and below it.
    o.videoSurface->videoGravity = platform::AVPlayerLayer::gravityResizeAspect;
    o.playerView->layer()->addSublayer(o.videoSurface);
    root.addSubview(o.playerView);
    o.adsRollPlayerView = std::make_shared<platform::UIView>();
    o.adsRollPlayerView->setAccessibilityIdentifier("player.ads");
    o.adsRollPlayerView->setHidden(true);
    root.addSubview(o.adsRollPlayerView);
    // The ad controls are installed after the content controls, so what they add to the root lies
    // above the overlay while an ad runs.
    controls_->install(root);
    adControls_->install(root);
    o.loadingActivity = std::make_shared<platform::UIActivityIndicatorView>();
    o.loadingActivity->setHidesWhenStopped(true);
    o.loadingActivity->setAccessibilityIdentifier("player.loading");
    root.addSubview(o.loadingActivity);
    o.lblErrorMessage = std::make_shared<platform::UILabel>();
    o.lblErrorMessage->setTextColor(platform::UIColor::white());
    o.lblErrorMessage->setFont(platform::UIFont::systemFont(12));
    o.lblErrorMessage->setAccessibilityIdentifier("player.error");
    o.lblErrorMessage->setTextAlignment(platform::NSTextAlignment::center);
    o.lblErrorMessage->setHidden(true);
    root.addSubview(o.lblErrorMessage);
    layoutViews();
}

// Every view is placed from the player's current size, each time its view lays out: a host may
// embed the player before its container has a size.
void NPlayerViewController::layoutViews() {
    auto& o = outlets_;
    // buildViews fills the outlets together before it calls this method, so testing one of them is
    // enough to know that the rest exist.
    if (!o.playerView) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    o.playerView->setFrame(bounds);
    // The layer's frame is in playerView's own coordinates, hence the zero origin. It has to be
    // set by hand because a sublayer does not resize along with its view.
    o.videoSurface->setFrame({0, 0, width, height});
    o.adsRollPlayerView->setFrame(bounds);
    o.loadingActivity->setCenter({width / 2, height / 2});
    // The 24-point label is centred vertically: at height 200 it runs from 88 to 112. The clamp
    // keeps its width from going negative, as 20 - 32 would, before the container has a size.
    o.lblErrorMessage->setFrame({16, height / 2 - 12, std::max(0.0, width - 32), 24});
    controls_->layout(bounds);
    adControls_->layout(bounds);
}

// The banner is laid out last because it asks the page for the video's bounds, and layoutViews has
// only just set them.
void NPlayerViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    layoutViews();
    banner_->layoutBanner();
}

platform::CGRect NPlayerViewController::bannerVideoBounds() const {
    return outlets_.playerView ? outlets_.playerView->bounds() : platform::CGRect{};
}

// Until the controls are installed their state is not read, and the answer is that they are not
// showing.
bool NPlayerViewController::bannerControlsShowing() const {
    return controls_->isInstalled() && controls_->state().overlayShown;
}

void NPlayerViewController::setAdLayerHidden(bool hidden) {
    // Can be called before the views are built; the ad surface is then skipped and only the ad
    // controls are told.
    if (outlets_.adsRollPlayerView) {
        outlets_.adsRollPlayerView->setHidden(hidden);
    }
    adControls_->setHidden(hidden);
}

// The ad's video and its tap layers show; its buttons wait for a tap.
void NPlayerViewController::showAdSurface() {
    outlets_.adsRollPlayerView->setHidden(false);
    adControls_->showTapLayers();
}

// The session hands over the item's duration through itemReady. The controls are configured first,
// because whether the playback time is observed is read back from them just below.
void NPlayerViewController::configureControls(platform::CMTime duration) {
    controls_->configure(state().kind, duration, state().opened.fromSubCategory,
                         presenter_->controlsNextPrev());
    // A timed item's elapsed time follows the playback, once a second.
    const platform::WeakRef<NPlayerControls> overlay(controls_.get());
    // The session keeps this callback after the method returns, so it holds the overlay weakly and
    // does nothing once the overlay is gone.
    session_->observePlaybackTime(controls_->isTimeForwardEnabled(), [overlay](platform::CMTime time) {
        if (auto* shown = overlay.get()) {
            shown->showTime(time);
        }
    });
}

void NPlayerViewController::showNextPrevButtons(bool showNext, bool showPrev) {
    // While a link loads, the choice is for the kind it will play as; the controls take it when
    // they are laid out for the new item.
    if (presenter_->nextPrevChosen(showNext, showPrev)) {
        controls_->showNextPrev(showNext, showPrev);
    }
}

// Moves ten seconds either way, from a position cut to whole seconds. With a length of 60, a
// forward skip at 42.7 seeks to 52, while at 55 it does not seek because 65 lies past the end. If
// the length is NaN both comparisons fail and the position stays.
void NPlayerViewController::skipControls(bool forward) {
    const auto& item = videoPlayer()->currentItem();
    if (!item) {
        return;
    }
    pauseContent();
    const double now = videoPlayer()->currentTime().seconds();
    const double length = item->duration().seconds();
    if (forward) {
        if (length > now + kSkipSeconds) {
            videoPlayer()->seek(platform::CMTime::make(static_cast<std::int64_t>(now) + kSkipSeconds, 1));
        }
    } else {
        // Clamped at the start: at 4 seconds the target is 0 rather than -6.
        const auto target = std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - kSkipSeconds);
        if (static_cast<double>(target) < length) {
            videoPlayer()->seek(platform::CMTime::make(target, 1));
        }
    }
    // Reached whether or not a seek was made, so a skip also sets a paused item playing.
    startPlayback();
}

void NPlayerViewController::seekControls(std::int64_t seconds) {
    videoPlayer()->seek(platform::CMTime::make(seconds, 1), [](bool) {});
}

// Only the playing status pauses. A player that is still waiting for data counts as not playing,
// so a tap then asks it to start.
void NPlayerViewController::playPlayer() {
    if (videoPlayer()->timeControlStatus() == platform::AVPlayer::TimeControlStatus::playing) {
        pauseContent();
    } else {
        startPlayback();
    }
    platform::UIImpactFeedbackGenerator(platform::UIImpactFeedbackStyle::medium).impactOccurred();
}

// The session ends first, while the player still has the item whose watch position is to be
// posted. The ads go next and the screen returns to portrait before the host is told.
void NPlayerViewController::backPlayerAction() {
    endPlaybackSession();
    destroyAdsManager();
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    // The host may pop (and free) this page in its answer: nothing follows the call.
    if (auto* host = host_.get()) {
        host->playerDidTapBack();
    } else if (presentingViewController()) {
        // Presented on its own (a deep link) with no host to tell: the player closes itself.
        dismiss(true);
    }
}

// The device's orientation decides, not the layout's: both portrait readings lead to landscape,
// and any other reading, face up included, leads to portrait.
void NPlayerViewController::fullScreenButtonTapped() {
    const auto orientation = platform::UIDevice::current().orientation();
    if (orientation == platform::UIDeviceOrientation::portrait ||
        orientation == platform::UIDeviceOrientation::portraitUpsideDown) {
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    } else {
        lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    }
    if (auto* host = host_.get()) {
        host->playerDidTapFullscreen();
    }
}

void NPlayerViewController::settingButtontapped() {
    std::puts("settingButtontapped");
}

// The status bar backdrop and the key window are each looked up and skipped when there is none, so
// the remaining steps run regardless.
void NPlayerViewController::viewWillTransition() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool portrait = orientation == platform::UIDeviceOrientation::portrait ||
                          orientation == platform::UIDeviceOrientation::portraitUpsideDown;
    auto& application = platform::UIApplication::shared();
    if (platform::UIView* backdrop = statusBarView(application)) {
        backdrop->setBackgroundColor(portrait ? platform::UIColor::white(40.0 / 255, 1)
                                              : platform::UIColor::clear());
        backdrop->setHidden(!portrait);
    }
    if (platform::UIWindow* window = application.keyWindow()) {
        window->setWindowLevel(portrait ? platform::UIWindow::levelNormal
                                        : platform::UIWindow::levelStatusBar);
    }
    if (controls_->isInstalled()) {
        controls_->showFullscreenIcon(portrait);
    }
    // The content is swapped before the layout so that the layout places the banner chosen for the
    // new orientation.
    banner_->setBannerContent(!portrait);
    banner_->layoutBanner();
}

// The player does not pick the next item itself; without a host the tap does nothing.
void NPlayerViewController::playerNextButtonTapped() {
    if (auto* host = host_.get()) {
        host->playerDidTapNext();
    }
}

void NPlayerViewController::playerPrevButtonTapped() {
    if (auto* host = host_.get()) {
        host->playerDidTapPrev();
    }
}

} // namespace orvo
