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
        if (!platform::UIImage::named(image.first)) {
            platform::UIImage::registerNamed(image.first, image.second);
        }
    }
}

} // namespace

void NPlayerViewController::buildViews() {
    registerPlayerImages();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::black());
    playerView = std::make_shared<platform::UIView>();
    playerView->setAccessibilityIdentifier("player.video");
    root.addSubview(playerView);
    adsRollPlayerView = std::make_shared<platform::UIView>();
    adsRollPlayerView->setAccessibilityIdentifier("player.ads");
    adsRollPlayerView->setHidden(true);
    root.addSubview(adsRollPlayerView);
    controls_->install(root);
    adControls_->install(root);
    loadingActivity = std::make_shared<platform::UIActivityIndicatorView>();
    loadingActivity->setHidesWhenStopped(true);
    loadingActivity->setAccessibilityIdentifier("player.loading");
    root.addSubview(loadingActivity);
    lblErrorMessage = std::make_shared<platform::UILabel>();
    lblErrorMessage->setTextColor(platform::UIColor::white());
    lblErrorMessage->setFont(platform::UIFont::systemFont(12));
    lblErrorMessage->setAccessibilityIdentifier("player.error");
    lblErrorMessage->setTextAlignment(platform::NSTextAlignment::center);
    lblErrorMessage->setHidden(true);
    root.addSubview(lblErrorMessage);
    layoutViews();
}

// Every view is placed from the player's current size, each time its view lays out: a host may
// embed the player before its container has a size.
void NPlayerViewController::layoutViews() {
    if (!playerView) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    playerView->setFrame(bounds);
    adsRollPlayerView->setFrame(bounds);
    loadingActivity->setCenter({width / 2, height / 2});
    lblErrorMessage->setFrame({16, height / 2 - 12, std::max(0.0, width - 32), 24});
    controls_->layout(bounds);
    adControls_->layout(bounds);
}

void NPlayerViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    layoutViews();
    banner_->layoutBanner();
}

platform::CGRect NPlayerViewController::bannerVideoBounds() const {
    return playerView ? playerView->bounds() : platform::CGRect{};
}

bool NPlayerViewController::bannerControlsShowing() const {
    return playerControl && !playerControl->isHidden();
}

void NPlayerViewController::setAdLayerHidden(bool hidden) {
    if (adsRollPlayerView) {
        adsRollPlayerView->setHidden(hidden);
    }
    adControls_->setHidden(hidden);
}

// The ad's video and its tap layers show; its buttons wait for a tap.
void NPlayerViewController::showAdSurface() {
    adsRollPlayerView->setHidden(false);
    adControls_->showTapLayers();
}

void NPlayerViewController::skipAds() {
    if (adsManager) {
        adsManager->discardAdBreak();
    }
}

void NPlayerViewController::configureControls(platform::CMTime duration) {
    controls_->configure(playerType, duration, isFromSubCategory,
                         NPlayerControls::allowsNextPrev(playerType) ? hostNextPrev_ : std::nullopt);
    observePlaybackTime(controls_->isTimeForwardEnabled());
}

// A timed item's elapsed time follows the playback, once a second.
void NPlayerViewController::observePlaybackTime(bool timed) {
    if (timeObserver_) {
        player->removeTimeObserver(*timeObserver_);
        timeObserver_.reset();
    }
    if (!timed) {
        return;
    }
    const platform::WeakRef<NPlayerControls> overlay(controls_.get());
    timeObserver_ =
        player->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [overlay](platform::CMTime time) {
            if (auto* shown = overlay.get()) {
                shown->showTime(time);
            }
        });
}

void NPlayerViewController::showNextPrevButtons(bool showNext, bool showPrev) {
    // While a link loads, the choice is for the kind it will play as; the controls take it when
    // they are laid out for the new item.
    if (!NPlayerControls::allowsNextPrev(loadingType_.value_or(playerType))) {
        return;
    }
    hostNextPrev_ = std::make_pair(showNext, showPrev);
    if (!loadingType_) {
        controls_->showNextPrev(showNext, showPrev);
    }
}

void NPlayerViewController::skipControls(bool forward) {
    const auto& item = player->currentItem();
    if (!item) {
        return;
    }
    pauseContent();
    const double now = player->currentTime().seconds();
    const double length = item->duration().seconds();
    if (forward) {
        if (length > now + kSkipSeconds) {
            player->seek(platform::CMTime::make(static_cast<std::int64_t>(now) + kSkipSeconds, 1));
        }
    } else {
        const auto target = std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - kSkipSeconds);
        if (static_cast<double>(target) < length) {
            player->seek(platform::CMTime::make(target, 1));
        }
    }
    startPlayback();
}

void NPlayerViewController::seekControls(std::int64_t seconds) {
    player->seek(platform::CMTime::make(seconds, 1), [](bool) {});
}

void NPlayerViewController::playPlayer() {
    if (player->timeControlStatus() == platform::AVPlayer::TimeControlStatus::playing) {
        pauseContent();
    } else {
        startPlayback();
    }
    platform::UIImpactFeedbackGenerator(platform::UIImpactFeedbackStyle::medium).impactOccurred();
}

void NPlayerViewController::backPlayerAction() {
    endPlaybackSession();
    destroyAdsManager();
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    // The host may pop (and free) this page in its answer: nothing follows the call.
    if (auto* host = delegate.get()) {
        host->playerDidTapBack();
    } else if (presentingViewController()) {
        // Presented on its own (a deep link) with no host to tell: the player closes itself.
        dismiss(true);
    }
}

void NPlayerViewController::fullScreenButtonTapped() {
    const auto orientation = platform::UIDevice::current().orientation();
    if (orientation == platform::UIDeviceOrientation::portrait ||
        orientation == platform::UIDeviceOrientation::portraitUpsideDown) {
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    } else {
        lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    }
    if (auto* host = delegate.get()) {
        host->playerDidTapFullscreen();
    }
}

void NPlayerViewController::settingButtontapped() {
    std::puts("settingButtontapped");
}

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
    if (playerControl) {
        controls_->showFullscreenIcon(portrait);
    }
    banner_->setBannerContent(!portrait);
    banner_->layoutBanner();
}

void NPlayerViewController::playerNextButtonTapped() {
    if (auto* host = delegate.get()) {
        host->playerDidTapNext();
    }
}

void NPlayerViewController::playerPrevButtonTapped() {
    if (auto* host = delegate.get()) {
        host->playerDidTapPrev();
    }
}

} // namespace orvo
