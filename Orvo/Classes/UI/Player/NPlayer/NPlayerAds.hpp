#pragma once

#include "platform/media/AVPlayer.hpp"
#include "platform/media/DFPBannerView.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/IMAAdsRenderingSettings.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>

namespace orvo {

// What the ads part of the player asks of the player that composes it. The part holds it weakly.
class NPlayerAdsHost : public virtual platform::Object {
public:
    ~NPlayerAdsHost() override = default;

    // The view an ad plays in, the content's player (the ads' playhead) and the screen the ad's
    // click-through page is presented over.
    virtual std::shared_ptr<platform::UIView> adSurface() const = 0;
    virtual const std::shared_ptr<platform::AVPlayer>& videoPlayer() const = 0;
    virtual std::weak_ptr<platform::UIViewController> adScreen() = 0;
    // The player is in a window: a loaded ad starts only then.
    virtual bool isOnScreen() = 0;
    virtual void showLoading(bool loading) = 0;
    // The ad's surface and its tap layers show (an ad started), or every ad view hides.
    virtual void showAdSurface() = 0;
    virtual void setAdLayerHidden(bool hidden) = 0;
    // The content's view shows, unmuted; it plays, or pauses for an ad.
    virtual void showContentView() = 0;
    virtual void startPlayback() = 0;
    virtual void pauseContent() = 0;
    // The banner after the ads (reloaded at the set interval), or hidden when none came.
    virtual void adsEnded() = 0;
    virtual void bannerFailed() = 0;
};

// The player's video ads and banner callbacks: the ad request of a tag (with the device id), the
// loader and the manager of its breaks, and the SDKs' callbacks carried to the player as long as it
// lives. The player owns it; the SDKs hold it weakly.
class NPlayerAds : public platform::IMAAdsLoaderDelegate,
                   public platform::IMAAdsManagerDelegate,
                   public platform::GADBannerViewDelegate,
                   public platform::IMAWebOpenerDelegate,
                   public std::enable_shared_from_this<NPlayerAds> {
public:
    explicit NPlayerAds(NPlayerAdsHost* host);
    ~NPlayerAds() override;

    // The manager of the current ad request's breaks (none between requests).
    platform::IMAAdsManager* manager() const { return manager_.get(); }

    // Asks for the breaks of `adTag`; the content waits for them.
    void request(const std::string& adTag);
    void destroyManager();
    // Drops the running ad break; the content resumes.
    void skip();
    void pause();
    // The content played to its end: the post-roll may start.
    void contentComplete();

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
    platform::WeakRef<NPlayerAdsHost> host_;
    std::shared_ptr<platform::IMAAdsManager> manager_;
    // The loader of the current ad request.
    std::shared_ptr<platform::IMAAdsLoader> loader_;
};

} // namespace orvo
