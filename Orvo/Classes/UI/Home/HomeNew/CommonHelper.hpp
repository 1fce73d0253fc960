#pragma once

#include "platform/media/DFPBannerView.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

class HomeNewSectionControllerDelegate;

// The home page's banner ad, kept app-wide: the sticky section under the story slider hosts it,
// and the home list is redrawn when it receives an ad (the section then takes its full height) or
// fails before any ad came.
class CommonHelper : public platform::GADBannerViewDelegate {
public:
    static CommonHelper& shared();
    // Forgets the banner (a fresh installation's state).
    static void resetShared();

    std::shared_ptr<platform::DFPBannerView> homeBannerView;
    bool isHomeBannerViewReady = false;

    // The home middle banner (320 × 50, the home ad unit, the standard targeting), loaded for the
    // home page, which becomes its root view controller and hears when it changes.
    void loadHomeMiddleBanner(platform::UIViewController& home, HomeNewSectionControllerDelegate* list);

    void adViewDidReceiveAd(platform::DFPBannerView& banner) override;
    void adViewDidFailToReceiveAdWithError(platform::DFPBannerView& banner,
                                           const platform::GADRequestError& error) override;

private:
    void redrawHomeList();

    platform::WeakRef<HomeNewSectionControllerDelegate> homeList_;
    bool receivedAd_ = false;
};

} // namespace orvo
