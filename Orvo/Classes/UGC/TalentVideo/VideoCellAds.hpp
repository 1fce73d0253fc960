#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <array>
#include <memory>
#include <string>

namespace orvo {

class VideoCellHost;

// The video-ad part of a short-video cell: the ad tags, when a loaded ad starts (a second after
// the video, or at its half and its end), the loader's, the manager's and the click-through
// browser's callbacks, the ad's own play/pause control and its views over the video. It holds its
// cell weakly; the SDK holds it weakly.
class VideoCellAds : public virtual platform::Object,
                     public platform::IMAAdsLoaderDelegate,
                     public platform::IMAAdsManagerDelegate,
                     public platform::IMAWebOpenerDelegate,
                     public std::enable_shared_from_this<VideoCellAds> {
public:
    explicit VideoCellAds(VideoCellHost* cell);
    ~VideoCellAds() override;

    // The ad views over the video (hidden until an ad plays) and the loader, made once.
    const std::shared_ptr<platform::UIView>& adsRollPlayerView() const { return adsRollPlayerView_; }
    const std::shared_ptr<platform::UIImageView>& backImageAdsView() const { return backImageAdsView_; }
    const std::shared_ptr<platform::UIButton>& playAdsView() const { return playAdsView_; }
    const std::shared_ptr<platform::UIButton>& pauseAdsView() const { return pauseAdsView_; }
    void makeLoader();

    const std::shared_ptr<platform::IMAAdsLoader>& adsLoader() const { return adsLoader_; }
    const std::shared_ptr<platform::IMAAdsManager>& adsManager() const { return adsManager_; }
    const std::shared_ptr<platform::Timer>& timerAdsShow() const { return timerAdsShow_; }
    bool isPreRollAds() const { return isPreRollAds_; }
    bool isPostRollAds() const { return isPostRollAds_; }

    std::array<std::string, 3> adTagUrls(const std::string& videoName) const;
    void scheduleAdStart(bool isPreRoll);
    void playPauseAdsAction();
    void contentAdsDidFinishPlaying();
    // The feed leaves: a playing ad pauses.
    void pauseAd();
    // Back to the video: the ad's controls hide, and its layer once the video plays.
    void hideControls();
    void hideRoll();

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
    void startAdsIfAllowed(bool isPreRoll);
    void showAdControls();
    void adStarted();
    void resumeContent();

    platform::WeakRef<VideoCellHost> cell_;
    std::shared_ptr<platform::IMAAdsLoader> adsLoader_;
    std::shared_ptr<platform::IMAAdsManager> adsManager_;
    std::shared_ptr<platform::UIView> adsRollPlayerView_ = std::make_shared<platform::UIView>();
    std::shared_ptr<platform::UIImageView> backImageAdsView_ = std::make_shared<platform::UIImageView>();
    std::shared_ptr<platform::UIButton> playAdsView_ = std::make_shared<platform::UIButton>();
    std::shared_ptr<platform::UIButton> pauseAdsView_ = std::make_shared<platform::UIButton>();
    std::shared_ptr<platform::Timer> timerAdsShow_;
    std::shared_ptr<platform::Timer> autoclosePlayerControlAds_;
    bool isTappedAdsVideo_ = false;
    bool isPreRollAds_ = true;
    bool isPostRollAds_ = false;
};

} // namespace orvo
