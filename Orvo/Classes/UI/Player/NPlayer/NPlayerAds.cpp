#include "Classes/UI/Player/NPlayer/NPlayerAdsBridge.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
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
    for (auto at = address.find("%26"); at != std::string::npos; at = address.find("%26", at)) {
        address.erase(at, 3);
    }
    return appendingQueryItems(address, {QueryItem::advertisingIdentifier("aid", deviceIdentifier())});
}

} // namespace

void NPlayerViewController::requestAds(const std::string& adTag) {
    showAdSurface();
    showLoading(true);
    const std::string address = adRequestAddress(adTag);
    std::printf("testings %s\n", kits::http::maskAddress(address).c_str());
    platform::IMAAdsRequest request;
    request.adTagUrl = address;
    request.adDisplayContainer =
        std::make_shared<platform::IMAAdDisplayContainer>(outlets_.adsRollPlayerView, weak_from_this());
    request.contentPlayhead = std::make_shared<platform::IMAAVPlayerContentPlayhead>(player_);
    adsLoader_ = std::make_shared<platform::IMAAdsLoader>();
    adsLoader_->delegate = adsBridge_;
    adsLoader_->requestAds(request);
}

void NPlayerViewController::destroyAdsManager() {
    if (adsManager_) {
        adsManager_->destroy();
        adsManager_.reset();
    }
}

void NPlayerAdsBridge::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                                  const platform::IMAAdsLoadedData& data) {
    auto* player = player_.get();
    if (!player || !data.adsManager) {
        return;
    }
    player->adsManager_ = data.adsManager;
    player->adsManager_->delegate = player->adsBridge_;
    // A tap on the ad opens its page in the SDK's in-app browser over the player.
    platform::IMAAdsRenderingSettings settings;
    settings.webOpenerPresentingController = player->weak_from_this();
    settings.webOpenerDelegate = player->adsBridge_;
    player->adsManager_->initialize(std::move(settings));
}

void NPlayerAdsBridge::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                                    const platform::IMAAdLoadingErrorData& data) {
    auto* player = player_.get();
    if (!player) {
        return;
    }
    player->showLoading(false);
    std::printf("error loading ads %s\n", data.adError.message.c_str());
    player->setAdLayerHidden(true);
    player->showContentView();
    player->startPlayback();
    player->banner_->loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
}

void NPlayerAdsBridge::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                                   const platform::IMAAdEvent& event) {
    auto* player = player_.get();
    if (!player) {
        return;
    }
    using Type = platform::IMAAdEventType;
    switch (event.type) {
    case Type::LOADED:
        if (player->view()->window()) {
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
        player->banner_->loadBanner(PlayerHelper::shared().adsBannerReloadInterval);
        player->showContentView();
        return;
    default:
        player->showContentView();
        return;
    }
}

void NPlayerAdsBridge::adsManagerDidReceiveAdError(platform::IMAAdsManager&,
                                                   const platform::IMAAdError& error) {
    auto* player = player_.get();
    if (!player) {
        return;
    }
    std::printf("AdsManager error %s\n", error.message.c_str());
    player->setAdLayerHidden(true);
    player->showContentView();
    player->startPlayback();
}

void NPlayerAdsBridge::adsManagerDidRequestContentPause(platform::IMAAdsManager&) {
    if (auto* player = player_.get()) {
        player->pauseContent();
        ConvivaManager::shared().reportAdBreakStarted();
    }
}

void NPlayerAdsBridge::adsManagerDidRequestContentResume(platform::IMAAdsManager&) {
    auto* player = player_.get();
    if (!player) {
        return;
    }
    player->startPlayback();
    // Every break that ends is reported, so that the next one is reported again.
    auto& conviva = ConvivaManager::shared();
    if (conviva.isAdsPlaying) {
        conviva.reportAdBreakEnded();
    }
}

void NPlayerAdsBridge::adsManagerAdPlaybackReady(platform::IMAAdsManager&) {
    if (auto* player = player_.get()) {
        player->showLoading(false);
    }
}

void NPlayerAdsBridge::adsManagerAdDidStartBuffering(platform::IMAAdsManager&) {
    if (auto* player = player_.get()) {
        player->showLoading(true);
    }
}

void NPlayerAdsBridge::webOpenerDidCloseInAppBrowser() {
    auto* player = player_.get();
    if (player && player->adsManager_) {
        player->adsManager_->resume();
    }
}

void NPlayerAdsBridge::adViewDidReceiveAd(platform::DFPBannerView&) {
    std::puts("adViewDidReceiveAd");
    PlayerHelper::shared().isAdsBannerLoaded = true;
}

void NPlayerAdsBridge::adViewDidFailToReceiveAdWithError(platform::DFPBannerView&,
                                                         const platform::GADRequestError& error) {
    std::printf("adView:didFailToReceiveAdWithError: %s\n", error.localizedDescription.c_str());
    PlayerHelper::shared().isAdsBannerLoaded = false;
    if (auto* player = player_.get()) {
        player->banner_->hideBanner();
    }
}

} // namespace orvo
