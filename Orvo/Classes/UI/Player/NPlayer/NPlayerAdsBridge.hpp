#pragma once

#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

class NPlayerViewController;

// The player's side of the video-ad SDK: the loader's and the manager's callbacks, carried to the
// player as long as it lives. The player owns it; the SDK holds it weakly.
class NPlayerAdsBridge : public platform::IMAAdsLoaderDelegate, public platform::IMAAdsManagerDelegate {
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

private:
    platform::WeakRef<NPlayerViewController> player_;
};

} // namespace orvo
