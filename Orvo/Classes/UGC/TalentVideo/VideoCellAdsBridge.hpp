#pragma once

#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/uikit/Object.hpp"

namespace orvo {

class VideoCollectionViewCell;

// The short-video cell's side of the video-ad SDK: the loader's, the manager's and the
// click-through browser's callbacks, carried to the cell as long as it lives. The cell owns it;
// the SDK holds it weakly.
class VideoCellAdsBridge : public platform::IMAAdsLoaderDelegate,
                           public platform::IMAAdsManagerDelegate,
                           public platform::IMAWebOpenerDelegate {
public:
    explicit VideoCellAdsBridge(VideoCollectionViewCell* cell);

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
    void webOpenerWillOpenInAppBrowser() override;
    void webOpenerDidCloseInAppBrowser() override;

private:
    platform::WeakRef<VideoCollectionViewCell> cell_;
};

} // namespace orvo
