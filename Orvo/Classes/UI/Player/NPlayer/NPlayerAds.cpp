/*
 * Runs one ad request at a time for the player and turns the SDK callbacks into calls on its host.
 * request() shows the ad surface and asks a new loader for the tag's breaks; the loader answers
 * with a manager, which is initialised here and started on its LOADED event, or with an error,
 * which sends the player straight to its content. From then on the manager's events switch between
 * ad and content. The callbacks reach the player through the weak host_, so nothing is called on a
 * player that is gone.
 */
#include "Classes/UI/Player/NPlayer/NPlayerAds.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/media/IMAAVPlayerContentPlayhead.hpp"
#include "platform/media/IMAAdDisplayContainer.hpp"
#include "platform/media/IMAAdsRequest.hpp"
#include "platform/uikit/UIImage.hpp"

#include <cstdio>
#include <string>

namespace orvo {

namespace {

// The ad tag as the ad server is asked for it: every "%26" removed, then the device id as "aid",
// encoded as a value, for the ad host over HTTPS only (a plain-http tag goes without it).
std::string adRequestAddress(const std::string& adTag) {
    std::string address = adTag;
    // The search goes on from the place of the cut, where the following text has moved up, so
    // neighbours go too: "a%26%26b" becomes "a%26b", then "ab".
    for (auto at = address.find("%26"); at != std::string::npos; at = address.find("%26", at)) {
        address.erase(at, 3);
    }
    return appendingQueryItems(address, {QueryItem::advertisingIdentifier("aid", deviceIdentifier())});
}

} // namespace

NPlayerAds::NPlayerAds(NPlayerAdsHost* host) : host_(host) {}

NPlayerAds::~NPlayerAds() {
    // Resetting the pointer would only drop this object's reference, so destroy() is called on the
    // manager first.
    destroyManager();
    loader_.reset();
}

void NPlayerAds::request(const std::string& adTag) {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    host->showAdSurface();
    host->showLoading(true);
    const std::string address = adRequestAddress(adTag);
    // The address can carry the device id, so it is masked before it is logged.
    std::printf("testings %s\n", kits::http::maskAddress(address).c_str());
    platform::IMAAdsRequest request;
    request.adTagUrl = address;
    request.adDisplayContainer =
        std::make_shared<platform::IMAAdDisplayContainer>(host->adSurface(), host->adScreen());
    // The SDK follows the content's time through this playhead to know when a mid-roll is due.
    request.contentPlayhead = std::make_shared<platform::IMAAVPlayerContentPlayhead>(host->videoPlayer());
    loader_ = std::make_shared<platform::IMAAdsLoader>();
    // The delegate is set before the request so that no answer is missed. shared_from_this() needs
    // this object to be owned by a shared_ptr already, so request() can't be called from a
    // constructor.
    loader_->delegate = shared_from_this();
    loader_->requestAds(request);
}

void NPlayerAds::destroyManager() {
    if (manager_) {
        manager_->destroy();
        manager_.reset();
    }
}

void NPlayerAds::skip() {
    if (manager_) {
        // Unlike destroyManager(), this keeps manager_, so pause() and the callbacks still have it
        // afterwards.
        manager_->discardAdBreak();
    }
}

void NPlayerAds::pause() {
    if (manager_) {
        manager_->pause();
    }
}

void NPlayerAds::contentComplete() {
    if (loader_) {
        loader_->contentComplete();
    }
}

void NPlayerAds::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&, const platform::IMAAdsLoadedData& data) {
    auto* player = host_.get();
    if (!player || !data.adsManager) {
        return;
    }
    manager_ = data.adsManager;
    // Set before initialize(), as the LOADED event that starts the ads comes in answer to it.
    manager_->delegate = shared_from_this();
    // A tap on the ad opens its page in the SDK's in-app browser over the player.
    platform::IMAAdsRenderingSettings settings;
    settings.webOpenerPresentingController = player->adScreen();
    settings.webOpenerDelegate = shared_from_this();
    manager_->initialize(std::move(settings));
}

void NPlayerAds::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                              const platform::IMAAdLoadingErrorData& data) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    player->showLoading(false);
    std::printf("error loading ads %s\n", data.adError.message.c_str());
    player->setAdLayerHidden(true);
    player->showContentView();
    // No manager came from this request, so no resume callback will start the content; it is
    // started here.
    player->startPlayback();
    player->adsEnded();
}

void NPlayerAds::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                             const platform::IMAAdEvent& event) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    using Type = platform::IMAAdEventType;
    // LOADED starts the ads, STARTED hands the screen to them, and the four endings give it back.
    // The endings only change the views: playing on is left to
    // adsManagerDidRequestContentResume().
    switch (event.type) {
    case Type::LOADED:
        if (player->isOnScreen()) {
            manager.start();
        }
        return;
    case Type::STARTED:
        player->showLoading(false);
        player->pauseContent();
        player->showAdSurface();
        return;
    case Type::AD_BREAK_FETCH_ERROR:
    case Type::ALL_ADS_COMPLETED:
    case Type::COMPLETE:
    case Type::SKIPPED:
        player->showLoading(false);
        player->setAdLayerHidden(true);
        player->adsEnded();
        player->showContentView();
        return;
    default:
        player->showContentView();
        return;
    }
}

void NPlayerAds::adsManagerDidReceiveAdError(platform::IMAAdsManager&, const platform::IMAAdError& error) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    std::printf("AdsManager error %s\n", error.message.c_str());
    player->setAdLayerHidden(true);
    player->showContentView();
    player->startPlayback();
}

void NPlayerAds::adsManagerDidRequestContentPause(platform::IMAAdsManager&) {
    if (auto* player = host_.get()) {
        player->pauseContent();
        ConvivaManager::shared().reportAdBreakStarted();
    }
}

void NPlayerAds::adsManagerDidRequestContentResume(platform::IMAAdsManager&) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    player->startPlayback();
    // Every break that ends is reported, so that the next one is reported again.
    auto& conviva = ConvivaManager::shared();
    // A resume with no ad break under way reports no end.
    if (conviva.isAdsPlaying) {
        conviva.reportAdBreakEnded();
    }
}

void NPlayerAds::adsManagerAdPlaybackReady(platform::IMAAdsManager&) {
    if (auto* player = host_.get()) {
        player->showLoading(false);
    }
}

void NPlayerAds::adsManagerAdDidStartBuffering(platform::IMAAdsManager&) {
    if (auto* player = host_.get()) {
        player->showLoading(true);
    }
}

void NPlayerAds::webOpenerDidCloseInAppBrowser() {
    if (manager_) {
        manager_->resume();
    }
}

void NPlayerAds::adViewDidReceiveAd(platform::DFPBannerView&) {
    std::puts("adViewDidReceiveAd");
    // NPlayerBanner::bannerDue() reads this flag when its delay is over, to decide whether to show
    // the banner.
    PlayerHelper::shared().isAdsBannerLoaded = true;
}

void NPlayerAds::adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                                   const platform::GADRequestError& error) {
    std::printf("adView:didFailToReceiveAdWithError: %s\n", error.localizedDescription.c_str());
    // Cleared outside the host check, so the shared flag is right even when the player is gone.
    PlayerHelper::shared().isAdsBannerLoaded = false;
    if (auto* player = host_.get()) {
        player->bannerFailed();
    }
}

} // namespace orvo
