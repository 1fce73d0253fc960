/*
 * Owns the one shared banner, loads ads into it and has the home list redraw after each result.
 * `shared()` creates the helper on first use; `loadHomeMiddleBanner` then records the list that
 * the ad callbacks will update.
 */
#include "Classes/UI/Home/HomeNew/CommonHelper.hpp"

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Core/Ads/AdTargeting.hpp"
#include "Core/Network/Environment.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIViewController.hpp"

namespace orvo {

namespace {

std::shared_ptr<CommonHelper>& instance() {
    static std::shared_ptr<CommonHelper> helper;
    // A static initialiser runs once, so the reset is registered a single time however often
    // `instance()` is called.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { helper.reset(); });
    return helper;
}

} // namespace

CommonHelper& CommonHelper::shared() {
    auto& helper = instance();
    if (!helper) {
        helper = std::make_shared<CommonHelper>();
    }
    return *helper;
}

void CommonHelper::resetShared() {
    instance().reset();
}

void CommonHelper::loadHomeMiddleBanner(platform::UIViewController& home,
                                        HomeNewSectionControllerDelegate* list) {
    homeList_ = list;
    if (!homeBannerView) {
        homeBannerView = std::make_shared<platform::DFPBannerView>(platform::kGADAdSizeBanner);
        homeBannerView->adUnitID = adUnitMiddle();
        homeBannerView->setAccessibilityIdentifier("home.banner");
    }
    homeBannerView->rootViewController = home.shared_from_this();
    // Shares ownership with `instance()` while pointing at this object, so the method must be
    // called on the helper that `shared()` returns.
    homeBannerView->delegate = std::shared_ptr<platform::GADBannerViewDelegate>(instance(), this);
    platform::DFPRequest request;
    request.customTargeting = AdTargeting::standard();
    homeBannerView->loadRequest(request);
}

void CommonHelper::adViewDidReceiveAd(platform::DFPBannerView&) {
    receivedAd_ = true;
    // Set before the redraw, so sections laid out during it see the new value.
    isHomeBannerViewReady = true;
    redrawHomeList();
}

void CommonHelper::adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                                     const platform::GADRequestError&) {
    // After one ad has arrived, a failed reload leaves the ready flag true; the list is redrawn
    // either way.
    if (!receivedAd_) {
        isHomeBannerViewReady = false;
    }
    redrawHomeList();
}

void CommonHelper::redrawHomeList() {
    if (auto* list = homeList_.get()) {
        list->updateList();
    }
}

} // namespace orvo
