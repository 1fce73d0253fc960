#pragma once

#include "platform/media/DFPBannerView.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

class NPlayerViewController;

// The player's side of the ad SDKs: the video-ad loader's, manager's and web opener's callbacks and
// the banners', carried to the player as long as it lives. The player owns it; the SDK holds it weakly.
class NPlayerAdsBridge : public platform::IMAAdsLoaderDelegate,
                         public platform::IMAAdsManagerDelegate,
                         public platform::GADBannerViewDelegate,
                         public platform::IMAWebOpenerDelegate {
public:
    explicit NPlayerAdsBridge(NPlayerViewController* player) : player_(player) {}

    void adsLoaderAdsLoadedWithData(platform::IMAAdsLoader& loader,
                                    const platform::IMAAdsLoadedData& data) override;
    void adsLoaderFailedWithErrorData(platform::IMAAdsLoader& loader,
                                      const platform::IMAAdLoadingErrorData& data) override;
    void adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                     const platform::IMAAdEvent& event) override;
    void adsManagerDidReceiveAdError(platform::IMAAdsManager& manager,
                                     const platform::IMAAdError& error) override;
    void adsManagerDidRequestContentPause(platform::IMAAdsManager& manager) override;
    void adsManagerDidRequestContentResume(platform::IMAAdsManager& manager) override;
    void adsManagerAdPlaybackReady(platform::IMAAdsManager& manager) override;
    void adsManagerAdDidStartBuffering(platform::IMAAdsManager& manager) override;
    // The in-app browser of an ad's click-through closed: the ad goes on.
    void webOpenerDidCloseInAppBrowser() override;
    void adViewDidReceiveAd(platform::DFPBannerView& banner) override;
    void adViewDidFailToReceiveAdWithError(platform::DFPBannerView& banner,
                                           const platform::GADRequestError& error) override;

private:
    platform::WeakRef<NPlayerViewController> player_;
};

} // namespace orvo
