/*
 * Shows an ad banner over live video in a repeating cycle driven by two one-shot timers.
 * loadBanner() requests both banner sizes and starts the first timer; when it fires, bannerDue()
 * shows the banner if one loaded and starts the second, which hides it and calls loadBanner()
 * again. A tap on the close image takes the same way back early. shown_ holds whether the banner
 * is visible, and draw() copies it to the views. install() comes first, since loading uses the
 * views it makes.
 */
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

// Any orientation but the two landscape ones, such as flat or unknown, counts as portrait.
bool bannerIsLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

NPlayerBanner::NPlayerBanner(NPlayerBannerHost& host) : host_(&host) {}

NPlayerBanner::~NPlayerBanner() {
    // Stops a pending show or auto-close, which the run loop could otherwise still fire.
    for (const auto& timer : {currentBannerTimer_, autocloseBannerTimer_}) {
        if (timer) {
            timer->invalidate();
        }
    }
}

void NPlayerBanner::install(platform::UIView& root, std::weak_ptr<platform::UIViewController> presenter,
                            std::weak_ptr<platform::GADBannerViewDelegate> delegate) {
    auto& o = outlets_;
    o.adsBannerView = std::make_shared<platform::UIView>();
    o.adsBannerView->setAccessibilityIdentifier("player.banner");
    o.adsBannerPotraitContentView = std::make_shared<platform::DFPBannerView>(platform::kGADAdSizeBanner);
    o.adsBannerLandscapeContentView =
        std::make_shared<platform::DFPBannerView>(platform::kGADAdSizeFullBanner);
    // Registers a 20 x 20 image under the name only if there is none yet, so an existing one is
    // kept.
    if (!platform::UIImage::named("group9")) {
        platform::UIImage::registerNamed("group9", {20, 20});
    }
    o.adsBannerButtonView = std::make_shared<platform::UIImageView>(platform::UIImage::named("group9"));
    // Image views ignore touches by default; without this the close tap would never arrive.
    o.adsBannerButtonView->setUserInteractionEnabled(true);
    o.adsBannerButtonView->setAccessibilityIdentifier("player.banner.close");
    auto closeTap = std::make_shared<platform::UITapGestureRecognizer>();
    // The reference is weak because the banner owns the view, the view its recognizer and the
    // recognizer this closure: a strong one would close the circle and keep them all alive.
    closeTap->addAction([self = platform::WeakRef<NPlayerBanner>(this)](platform::UIGestureRecognizer&) {
        if (auto* banner = self.get()) {
            banner->closeAdsBannerTapped();
        }
    });
    o.adsBannerButtonView->addGestureRecognizer(closeTap);
    draw();
    auto* player = host_.get();
    // For other kinds the views exist but stay out of `root`, so isInstalled() is true for them as
    // well.
    if (!player || !showsBanner(player->bannerKind())) {
        return;
    }
    root.addSubview(o.adsBannerView);
    root.addSubview(o.adsBannerButtonView);
    const std::string& unit =
        rawValue(player->bannerKind()) == "livetv" ? adUnitOverlayLiveTv() : adUnitOverlayLiveEvent();
    for (const auto& banner : {o.adsBannerPotraitContentView, o.adsBannerLandscapeContentView}) {
        banner->adUnitID = unit;
        banner->rootViewController = presenter;
        banner->delegate = delegate;
    }
    hideBanner();
}

void NPlayerBanner::draw() {
    // Before install() there are no views; shown_ keeps the value until a later draw.
    if (outlets_.adsBannerView) {
        outlets_.adsBannerView->setHidden(!shown_);
        outlets_.adsBannerButtonView->setHidden(!shown_);
    }
}

void NPlayerBanner::hideBanner() {
    // Only the auto-close timer stops; a show already scheduled by loadBanner() still comes.
    if (autocloseBannerTimer_) {
        autocloseBannerTimer_->invalidate();
    }
    shown_ = false;
    draw();
}

void NPlayerBanner::loadBanner(double interval) {
    auto* player = host_.get();
    if (!player || !showsBanner(player->bannerKind())) {
        return;
    }
    std::printf("banner %s showing in %.1f\n", std::string(rawValue(player->bannerKind())).c_str(), interval);
    const auto* link = player->bannerLink();
    // Null when there is no link or it has no data. Without targeting parameters the call ends
    // here, with no request and no new timer.
    const auto* data = link && link->data ? &*link->data : nullptr;
    if (!data || !data->gpt || !data->gpt->custParam) {
        return;
    }
    platform::DFPRequest request;
    for (const auto& pair : *data->gpt->custParam) {
        const std::string name = pair.name.value_or("");
        // Missing names and values become empty strings, and of two pairs with the same name the
        // later one wins.
        request.customTargeting[name] = pair.value.value_or("");
        if (name == "ta") {
            Defaults::set(DefaultsKeys::targetAudience, pair.value);
        }
    }
    outlets_.adsBannerPotraitContentView->loadRequest(request);
    outlets_.adsBannerLandscapeContentView->loadRequest(request);
    // A new load replaces the show still pending, so two calls in a row lead to one show, timed
    // from the second.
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
    // With nothing loaded no timer is started, so the cycle rests until loadBanner() is called
    // again.
    if (!PlayerHelper::shared().isAdsBannerLoaded) {
        return;
    }
    // Must come before the new timer is stored: it invalidates autocloseBannerTimer_ and would
    // cancel it.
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
    // Showing the banner from here sets no auto-close; bannerDue() adds that itself.
    shown_ = !hidden;
    draw();
    if (!hidden) {
        // The content goes in before the layout, which sizes the container's subviews.
        setBannerContent(bannerIsLandscape());
        layoutBanner();
    }
}

void NPlayerBanner::setBannerContent(bool landscape) {
    const auto& o = outlets_;
    if (!o.adsBannerView) {
        return;
    }
    // Emptied first, so that the container holds one banner at a time.
    for (const auto& subview : o.adsBannerView->subviews()) {
        subview->removeFromSuperview();
    }
    o.adsBannerView->addSubview(landscape ? o.adsBannerLandscapeContentView : o.adsBannerPotraitContentView);
}

void NPlayerBanner::layoutBanner() {
    const auto& o = outlets_;
    auto* player = host_.get();
    if (!o.adsBannerView || !player || !showsBanner(player->bannerKind())) {
        return;
    }
    const bool landscape = bannerIsLandscape();
    const double width = landscape ? 468 : 320;
    const double height = landscape ? 60 : 50;
    const auto bounds = player->bannerVideoBounds();
    const double lift = player->bannerControlsShowing() ? 56 : 4;
    // In landscape with the controls showing, a video of 812 x 375 gives x = (812 - 468) / 2 = 172
    // and y = 375 - 56 - 60 = 259.
    o.adsBannerView->setFrame(
        {(bounds.size.width - width) / 2, bounds.size.height - lift - height, width, height});
    for (const auto& subview : o.adsBannerView->subviews()) {
        subview->setFrame({0, 0, width, height});
    }
    // The image is centred on the container's top right corner: for a container at (172, 259) it
    // lies at (630, 249). It is a sibling of the container, as touches outside a parent's bounds
    // would not reach a child.
    o.adsBannerButtonView->setFrame(
        {o.adsBannerView->frame().origin.x + width - 10, o.adsBannerView->frame().origin.y - 10, 20, 20});
}

void NPlayerBanner::closeAdsBannerTapped() {
    hideBanner();
    loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
}

} // namespace orvo
