#include "Classes/UI/Player/NPlayer/NPlayerBanner.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>
#include <string>

namespace orvo {

namespace {

bool showsBanner(NPlayerType type) {
    const auto raw = rawValue(type);
    return raw == "livetv" || raw == "liveEvent";
}

bool bannerIsLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

NPlayerBanner::NPlayerBanner(NPlayerBannerHost& host) : host_(&host) {}

NPlayerBanner::~NPlayerBanner() {
    for (const auto& timer : {currentBannerTimer_, autocloseBannerTimer_}) {
        if (timer) {
            timer->invalidate();
        }
    }
}

void NPlayerBanner::install(platform::UIView& root, std::weak_ptr<platform::UIViewController> presenter,
                            std::weak_ptr<platform::GADBannerViewDelegate> delegate) {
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
    closeTap->addAction([self = platform::WeakRef<NPlayerBanner>(this)](platform::UIGestureRecognizer&) {
        if (auto* banner = self.get()) {
            banner->closeAdsBannerTapped();
        }
    });
    adsBannerButtonView->addGestureRecognizer(closeTap);
    auto* player = host_.get();
    if (!player || !showsBanner(player->bannerKind())) {
        return;
    }
    root.addSubview(adsBannerView);
    root.addSubview(adsBannerButtonView);
    const std::string& unit =
        rawValue(player->bannerKind()) == "livetv" ? adUnitOverlayLiveTv() : adUnitOverlayLiveEvent();
    for (const auto& banner : {adsBannerPotraitContentView, adsBannerLandscapeContentView}) {
        banner->adUnitID = unit;
        banner->rootViewController = presenter;
        banner->delegate = delegate;
    }
    hideBanner();
}

void NPlayerBanner::hideBanner() {
    if (autocloseBannerTimer_) {
        autocloseBannerTimer_->invalidate();
    }
    if (adsBannerView) {
        adsBannerView->setHidden(true);
        adsBannerButtonView->setHidden(true);
    }
}

void NPlayerBanner::loadBanner(double interval) {
    auto* player = host_.get();
    if (!player || !showsBanner(player->bannerKind())) {
        return;
    }
    std::printf("banner %s showing in %.1f\n", std::string(rawValue(player->bannerKind())).c_str(), interval);
    const auto* link = player->bannerLink();
    const auto* data = link && link->data ? &*link->data : nullptr;
    if (!data || !data->gpt || !data->gpt->custParam) {
        return;
    }
    platform::DFPRequest request;
    for (const auto& pair : *data->gpt->custParam) {
        const std::string name = pair.name.value_or("");
        request.customTargeting[name] = pair.value.value_or("");
        if (name == "ta") {
            Defaults::set(DefaultsKeys::targetAudience, pair.value);
        }
    }
    adsBannerPotraitContentView->loadRequest(request);
    adsBannerLandscapeContentView->loadRequest(request);
    if (currentBannerTimer_) {
        currentBannerTimer_->invalidate();
    }
    const platform::WeakRef<NPlayerBanner> self(this);
    currentBannerTimer_ = platform::RunLoop::main().scheduleTimer(interval, false, [self](platform::Timer&) {
        if (auto* banner = self.get()) {
            banner->bannerDue();
        }
    });
}

void NPlayerBanner::bannerDue() {
    if (!PlayerHelper::shared().isAdsBannerLoaded) {
        return;
    }
    setBannerHidden(false);
    const platform::WeakRef<NPlayerBanner> self(this);
    autocloseBannerTimer_ = platform::RunLoop::main().scheduleTimer(
        PlayerHelper::shared().adsBannerAutocloseInterval, false, [self](platform::Timer&) {
            if (auto* banner = self.get()) {
                banner->hideBanner();
                banner->loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
            }
        });
}

void NPlayerBanner::setBannerHidden(bool hidden) {
    if (autocloseBannerTimer_) {
        autocloseBannerTimer_->invalidate();
    }
    adsBannerView->setHidden(hidden);
    adsBannerButtonView->setHidden(hidden);
    if (!hidden) {
        setBannerContent(bannerIsLandscape());
        layoutBanner();
    }
}

void NPlayerBanner::setBannerContent(bool landscape) {
    if (!adsBannerView) {
        return;
    }
    for (const auto& subview : adsBannerView->subviews()) {
        subview->removeFromSuperview();
    }
    adsBannerView->addSubview(landscape ? adsBannerLandscapeContentView : adsBannerPotraitContentView);
}

void NPlayerBanner::layoutBanner() {
    auto* player = host_.get();
    if (!adsBannerView || !player || !showsBanner(player->bannerKind())) {
        return;
    }
    const bool landscape = bannerIsLandscape();
    const double width = landscape ? 468 : 320;
    const double height = landscape ? 60 : 50;
    const auto bounds = player->bannerVideoBounds();
    const double lift = player->bannerControlsShowing() ? 56 : 4;
    adsBannerView->setFrame(
        {(bounds.size.width - width) / 2, bounds.size.height - lift - height, width, height});
    for (const auto& subview : adsBannerView->subviews()) {
        subview->setFrame({0, 0, width, height});
    }
    adsBannerButtonView->setFrame(
        {adsBannerView->frame().origin.x + width - 10, adsBannerView->frame().origin.y - 10, 20, 20});
}

void NPlayerBanner::closeAdsBannerTapped() {
    hideBanner();
    loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
}

} // namespace orvo
