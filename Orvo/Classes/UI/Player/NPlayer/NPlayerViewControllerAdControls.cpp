/*
 * Lays tap layers and play and back buttons over a running video ad and steers the ads manager
 * from them. buildAdLayer makes the parts and hides them, showAdSurface uncovers the ad and its
 * tap layers, and a tap on either layer toggles the buttons until a timer hides them. The play
 * button pauses or resumes the manager, and the back button shares backPlayerAction with the
 * content's controls.
 */
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>

namespace orvo {

namespace {

// How long the ad's play and back buttons stay after a tap.
constexpr double kAdControlsSeconds = 3;
// The strip along the ad's bottom trailing corner that the tap layers leave to the ad itself
// (where its own controls are).
constexpr double kAdCornerWidth = 124;
constexpr double kAdCornerHeight = 44;

} // namespace

// The ad layer over the video: the view the ads draw into, two transparent tap layers over it and
// the ad's play and back buttons; all hidden until an ad request.
void NPlayerViewController::buildAdLayer() {
    auto& root = *view();
    // Both layers get the same tap handler, so together they act as one surface with the bottom
    // corner cut out.
    for (auto* tapLayer : {&adsTapGestureListenerView, &adsTapGestureListener2View}) {
        *tapLayer = std::make_shared<platform::UIView>();
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(this, &NPlayerViewController::handleGestureAdsPlayerControl);
        (*tapLayer)->addGestureRecognizer(tap);
        root.addSubview(*tapLayer);
    }
    adsTapGestureListenerView->setAccessibilityIdentifier("player.ads.tap");
    adsTapGestureListener2View->setAccessibilityIdentifier("player.ads.tap2");
    adsPlayButton = std::make_shared<platform::UIButton>();
    adsPlayButton->setImage(platform::UIImage::named("ic_pause"));
    adsPlayButton->setAccessibilityIdentifier("player.ads.play");
    adsPlayButton->addTarget(this, &NPlayerViewController::adsPlayTapped,
                             platform::UIControlEvents::touchUpInside);
    adsBackButton = std::make_shared<platform::UIButton>();
    adsBackButton->setImage(platform::UIImage::named("ic_back"));
    adsBackButton->setAccessibilityIdentifier("player.ads.back");
    adsBackButton->addTarget(this, &NPlayerViewController::backPlayerAction,
                             platform::UIControlEvents::touchUpInside);
    root.addSubview(adsPlayButton);
    root.addSubview(adsBackButton);
    setAdLayerHidden(true);
}

void NPlayerViewController::layoutAdLayer() {
    // Layout can run before buildAdLayer; there is nothing to place then.
    if (!adsPlayButton) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // In a 400 by 300 view the first layer covers the top 256 points and the second the 44 below
    // it, but only 276 wide. Touches in the remaining 124 by 44 corner reach the ad.
    adsTapGestureListenerView->setFrame({0, 0, width, std::max(0.0, height - kAdCornerHeight)});
    adsTapGestureListener2View->setFrame(
        {0, std::max(0.0, height - kAdCornerHeight), std::max(0.0, width - kAdCornerWidth), kAdCornerHeight});
    adsPlayButton->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    adsBackButton->setFrame({8, 8, 32, 32});
}

void NPlayerViewController::setAdLayerHidden(bool hidden) {
    for (const auto& part : {adsRollPlayerView, adsTapGestureListenerView, adsTapGestureListener2View,
                             std::shared_ptr<platform::UIView>(adsPlayButton),
                             std::shared_ptr<platform::UIView>(adsBackButton)}) {
        // Parts that have not been made yet are skipped, so the call is allowed at any stage of
        // building the page.
        if (part) {
            part->setHidden(hidden);
        }
    }
}

// The ad's video and its tap layers show; its buttons wait for a tap.
void NPlayerViewController::showAdSurface() {
    adsRollPlayerView->setHidden(false);
    adsTapGestureListenerView->setHidden(false);
    adsTapGestureListener2View->setHidden(false);
    adsBackButton->setHidden(true);
    adsPlayButton->setHidden(true);
}

void NPlayerViewController::handleGestureAdsPlayerControl(platform::UIGestureRecognizer&) {
    // The play button's present state decides for the tap: if it shows, the buttons are to be
    // hidden, otherwise shown.
    const bool hidden = !adsPlayButton->isHidden();
    adsPlayButton->setHidden(hidden);
    const auto raw = rawValue(playerType);
    // For these two kinds the tap leaves the back button alone, so it stays hidden as
    // showAdSurface left it.
    if (raw != "livetv" && raw != "catchup") {
        adsBackButton->setHidden(hidden);
    }
    // The earlier countdown is dropped so that it cannot cut a later one short: buttons shown
    // again by a tap at 2.5 seconds stay until 5.5 instead of going at 3.
    if (autocloseAdsPlayerControl) {
        autocloseAdsPlayerControl->invalidate();
    }
    const platform::WeakRef<NPlayerViewController> self(this);
    autocloseAdsPlayerControl =
        platform::RunLoop::main().scheduleTimer(kAdControlsSeconds, false, [self](platform::Timer&) {
            if (auto* page = self.get()) {
                page->adsPlayButton->setHidden(true);
                page->adsBackButton->setHidden(true);
            }
        });
}

void NPlayerViewController::adsPlayTapped() {
    if (!adsManager) {
        adsPlayButton->setImage(platform::UIImage::named("ic_play"));
        return;
    }
    // The icon names what the next tap will do, so it changes to play after a pause and to pause
    // after a resume.
    if (adsManager->adPlaybackInfo().isPlaying) {
        adsManager->pause();
        adsPlayButton->setImage(platform::UIImage::named("ic_play"));
    } else {
        adsManager->resume();
        adsPlayButton->setImage(platform::UIImage::named("ic_pause"));
    }
}

void NPlayerViewController::skipAds() {
    if (adsManager) {
        adsManager->discardAdBreak();
    }
}

} // namespace orvo
