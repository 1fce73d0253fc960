/*
 * Runs a closable ad banner over live TV and live events as a cycle of timers. loadBanner requests
 * both banner sizes and sets a timer, bannerDue shows the banner if one has loaded, and closing
 * it, by timer or by tap, calls loadBanner again with the reload interval. The container holds one
 * banner at a time, chosen by orientation, and layoutBanner keeps it clear of the controls.
 */
#include "Classes/UI/Player/NPlayer/NPlayerAdsBridge.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>
#include <map>
#include <string>

namespace orvo {

namespace {

bool showsBanner(NPlayerType type) {
    const auto raw = rawValue(type);
    return raw == "livetv" || raw == "liveEvent";
}

// Portrait, flat and unknown readings all count as not landscape and get the smaller banner.
bool isLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

void NPlayerViewController::setupBanner() {
    adsBannerView = std::make_shared<platform::UIView>();
    adsBannerView->setAccessibilityIdentifier("player.banner");
    adsBannerPotraitContentView = std::make_shared<platform::DFPBannerView>(platform::kGADAdSizeBanner);
    adsBannerLandscapeContentView = std::make_shared<platform::DFPBannerView>(platform::kGADAdSizeFullBanner);
    if (!platform::UIImage::named("group9")) {
        platform::UIImage::registerNamed("group9", {20, 20});
    }
    adsBannerButtonView = std::make_shared<platform::UIImageView>(platform::UIImage::named("group9"));
    adsBannerButtonView->setUserInteractionEnabled(true);
    adsBannerButtonView->setAccessibilityIdentifier("player.banner.close");
    auto closeTap = std::make_shared<platform::UITapGestureRecognizer>();
    const platform::WeakRef<NPlayerViewController> self(this);
    closeTap->addAction([self](platform::UIGestureRecognizer&) {
        if (auto* page = self.get()) {
            page->closeAdsBannerTapped();
        }
    });
    adsBannerButtonView->addGestureRecognizer(closeTap);
    // The views are made before this test so that they exist for every kind: setBannerContent uses
    // the container without checking it. For other kinds they are simply not added to the page.
    if (!showsBanner(playerType)) {
        return;
    }
    view()->addSubview(adsBannerView);
    view()->addSubview(adsBannerButtonView);
    const std::string& unit =
        rawValue(playerType) == "livetv" ? adUnitOverlayLiveTv() : adUnitOverlayLiveEvent();
    // Both sizes share the ad unit of the kind, and the page is held weakly as the screen they
    // present from.
    for (const auto& banner : {adsBannerPotraitContentView, adsBannerLandscapeContentView}) {
        banner->adUnitID = unit;
        banner->rootViewController = weak_from_this();
        banner->delegate = adsBridge_;
    }
    hideBanner();
}

// Stops the automatic close but not the timer set by loadBanner, so a banner already requested can
// still come due.
void NPlayerViewController::hideBanner() {
    if (autocloseBannerTimer_) {
        autocloseBannerTimer_->invalidate();
    }
    if (adsBannerView) {
        adsBannerView->setHidden(true);
        adsBannerButtonView->setHidden(true);
    }
}

void NPlayerViewController::loadBanner(double interval) {
    if (!showsBanner(playerType)) {
        return;
    }
    std::printf("banner %s showing in %.1f\n", std::string(rawValue(playerType)).c_str(), interval);
    const auto* data = assetLink && assetLink->data ? &*assetLink->data : nullptr;
    // Without targeting parameters nothing is requested and no timer is set.
    if (!data || !data->gpt || !data->gpt->custParam) {
        return;
    }
    platform::DFPRequest request;
    // A missing name or value goes in as an empty string, and when a name occurs twice the later
    // value replaces the earlier one.
    for (const auto& pair : *data->gpt->custParam) {
        const std::string name = pair.name.value_or("");
        request.customTargeting[name] = pair.value.value_or("");
        if (name == "ta") {
            Defaults::set(DefaultsKeys::targetAudience, pair.value);
        }
    }
    adsBannerPotraitContentView->loadRequest(request);
    adsBannerLandscapeContentView->loadRequest(request);
    // Just one show timer may be pending, so a new load replaces the earlier one instead of
    // showing the banner twice.
    if (currentBannerTimer_) {
        currentBannerTimer_->invalidate();
    }
    const platform::WeakRef<NPlayerViewController> self(this);
    currentBannerTimer_ = platform::RunLoop::main().scheduleTimer(interval, false, [self](platform::Timer&) {
        if (auto* page = self.get()) {
            page->bannerDue();
        }
    });
}

void NPlayerViewController::bannerDue() {
    // If no banner has loaded by now, nothing is shown and no further timer is set here.
    if (!PlayerHelper::shared().isAdsBannerLoaded) {
        return;
    }
    setBannerHidden(false);
    const platform::WeakRef<NPlayerViewController> self(this);
    // Set after setBannerHidden, which cancels the previous automatic close and would cancel this
    // one too if it ran later.
    autocloseBannerTimer_ = platform::RunLoop::main().scheduleTimer(
        PlayerHelper::shared().adsBannerAutocloseInterval, false, [self](platform::Timer&) {
            if (auto* page = self.get()) {
                page->hideBanner();
                page->loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
            }
        });
}

void NPlayerViewController::setBannerHidden(bool hidden) {
    if (autocloseBannerTimer_) {
        autocloseBannerTimer_->invalidate();
    }
    adsBannerView->setHidden(hidden);
    adsBannerButtonView->setHidden(hidden);
    // The device may have turned while the banner was hidden, so its content and frame are chosen
    // afresh on each showing.
    if (!hidden) {
        setBannerContent(isLandscape());
        layoutBanner();
    }
}

void NPlayerViewController::setBannerContent(bool landscape) {
    for (const auto& subview : adsBannerView->subviews()) {
        subview->removeFromSuperview();
    }
    adsBannerView->addSubview(landscape ? adsBannerLandscapeContentView : adsBannerPotraitContentView);
}

void NPlayerViewController::layoutBanner() {
    if (!showsBanner(playerType)) {
        return;
    }
    const bool landscape = isLandscape();
    const double width = landscape ? 468 : 320;
    const double height = landscape ? 60 : 50;
    const auto bounds = playerView->bounds();
    // The banner sits 4 points above the bottom edge, or 56 while the overlay shows, to clear the
    // bottom row of controls. In a 400 by 225 portrait player its origin is (40, 171) without the
    // overlay and (40, 119) with it.
    const double lift = playerControl->isHidden() ? 4 : 56;
    adsBannerView->setFrame(
        {(bounds.size.width - width) / 2, bounds.size.height - lift - height, width, height});
    for (const auto& subview : adsBannerView->subviews()) {
        subview->setFrame({0, 0, width, height});
    }
    // Centres the 20-point close button on the banner's top right corner: a banner at (40, 171)
    // puts it at (350, 161). It reads the frame set just above.
    adsBannerButtonView->setFrame(
        {adsBannerView->frame().origin.x + width - 10, adsBannerView->frame().origin.y - 10, 20, 20});
}

void NPlayerViewController::closeAdsBannerTapped() {
    // Hiding also cancels the automatic close, which would otherwise fire later and start a second
    // reload.
    hideBanner();
    loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
}

} // namespace orvo
