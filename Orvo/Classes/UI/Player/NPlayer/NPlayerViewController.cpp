#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerAdsBridge.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/StreamAddress.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/OrientationChange.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// The resume position a first start seeks to: the watch position when it is past 0:05, else 0:05.
constexpr std::int64_t kFirstStartSeconds = 5;

bool isLiveKind(NPlayerType type) {
    const auto raw = rawValue(type);
    return raw == "livetv" || raw == "liveEvent";
}

} // namespace

NPlayerViewController::NPlayerViewController()
    : platform::UIViewController("NPlayerViewController"),
      controls_(std::make_shared<NPlayerControls>(*this)), banner_(std::make_shared<NPlayerBanner>(*this)),
      adControls_(std::make_shared<NPlayerAdControls>(*this)), player(std::make_shared<platform::AVPlayer>()),
      playerControl(controls_->playerControl), btnPlay(controls_->btnPlay),
      btnBackPlayer(controls_->btnBackPlayer), titlePlayer(controls_->titlePlayer),
      adsBridge_(std::make_shared<NPlayerAdsBridge>(this)) {
    registerPlainScreenNib(nibName());
}

NPlayerViewController::~NPlayerViewController() {
    if (timeObserver_) {
        player->removeTimeObserver(*timeObserver_);
    }
    destroyAdsManager();
    adsLoader_.reset();
    player->pause();
    player->replaceCurrentItem(nullptr);
}

const NPlayerContentInput& NPlayerViewController::content() const {
    static const NPlayerContentInput none;
    return presenter ? presenter->content() : none;
}

void NPlayerViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    buildViews();
    observeWaiting();
    controls_->installGestures(*playerView);
    if (rawValue(playerType) == "default") {
        playerControl->setHidden(true);
        if (id && *id == 0) {
            playUrl(content().urlLink, std::nullopt);
            lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
        } else {
            loadContentLink();
        }
    }
    banner_->install(*view(), weak_from_this(), adsBridge_);
    checkCapture();
    view()->bringSubviewToFront(loadingActivity.get());
    if (presenter) {
        presenter->fetchAdsDuration();
    }
}

void NPlayerViewController::observeWaiting() {
    waitingObservation_ = player->observeTimeControlStatus(
        [self =
             platform::WeakRef<NPlayerViewController>(this)](platform::AVPlayer::TimeControlStatus status) {
            auto* page = self.get();
            if (!page || !page->btnPlay) {
                return;
            }
            const bool waiting =
                status == platform::AVPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate;
            page->controls_->showWaiting(waiting);
            if (waiting) {
                page->loadingActivity->startAnimating();
            } else {
                page->loadingActivity->stopAnimating();
            }
        },
        true);
}

void NPlayerViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    observers_.clear();
    auto& center = platform::NotificationCenter::defaultCenter();
    const platform::WeakRef<NPlayerViewController> self(this);
    observers_.push_back(
        center.addObserver("UIApplicationDidEnterBackgroundNotification",
                           [](const platform::Notification&) { std::puts("appMovedToBackground"); }));
    observers_.push_back(
        center.addObserver("UIApplicationWillEnterForegroundNotification",
                           [](const platform::Notification&) { std::puts("appCameToForeground"); }));
    observers_.push_back(center.addObserver(platform::AVPlayerItem::didPlayToEndTimeNotification,
                                            [self](const platform::Notification& notification) {
                                                if (auto* page = self.get()) {
                                                    page->contentDidFinishPlaying(notification);
                                                }
                                            }));
    observers_.push_back(
        center.addObserver(kDeviceOrientationDidChangeNotification, [self](const platform::Notification&) {
            if (auto* page = self.get()) {
                page->viewWillTransition();
            }
        }));
    observers_.push_back(center.addObserver(platform::UIScreen::capturedDidChangeNotification,
                                            [self](const platform::Notification&) {
                                                if (auto* page = self.get()) {
                                                    page->checkStatusRecording();
                                                }
                                            }));
}

void NPlayerViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    if (adsManager) {
        adsManager->discardAdBreak();
    }
    startPlayback();
}

void NPlayerViewController::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    observers_.clear();
    if (adsManager) {
        adsManager->pause();
    }
    if (player->currentItem()) {
        player->pause();
        controls_->showPlaying(false);
    }
}

void NPlayerViewController::contentDidFinishPlaying(const platform::Notification& notification) {
    const auto* item =
        notification.userInfo ? platform::AVPlayerItem::sender(*notification.userInfo) : nullptr;
    if (item == player->currentItem().get() && adsLoader_) {
        adsLoader_->contentComplete();
    }
}

void NPlayerViewController::playLink(GetLinkModel link, NPlayerType type,
                                     std::optional<std::string> clusterName) {
    banner_->hideBanner();
    endPlaybackSession();
    destroyAdsManager();
    const std::string address = link.data ? link.data->url.value_or("") : "";
    assetLink = std::move(link);
    hostNextPrev_.reset();
    loadingType_.reset();
    const auto url = streamURL(address);
    const std::uint64_t generation = ++generation_;
    if (!url || !view()->window()) {
        return;
    }
    loadingType_ = type;
    loadAsset(*url, [this, generation, type, clusterName = std::move(clusterName),
                     url = *url](platform::CMTime duration) {
        if (generation != generation_) {
            return;
        }
        loadingType_.reset();
        setItem(url, duration);
        playerType = type;
        configureControls(duration);
        const auto& data = assetLink->data;
        ConvivaManager::shared().startSession(
            player,
            ConvivaManager::makePlayerContentInfo(data ? data->convivaParams : std::nullopt, clusterName));
        if (data && data->vmap) {
            requestAds(*data->vmap);
        } else {
            showContentView();
            startPlayback();
        }
    });
}

void NPlayerViewController::playUrl(std::optional<std::string> url, std::optional<std::string> adTag) {
    banner_->hideBanner();
    endPlaybackSession();
    destroyAdsManager();
    hostNextPrev_.reset();
    loadingType_.reset();
    const std::uint64_t generation = ++generation_;
    if (!url) {
        return;
    }
    const auto address = streamURL(*url);
    if (!address) {
        return;
    }
    if (adTag) {
        requestAds(*adTag);
        playerView->setHidden(true);
    }
    loadAsset(*address, [this, generation, adTag, address = *address](platform::CMTime duration) {
        if (generation != generation_) {
            return;
        }
        setItem(address, duration);
        configureControls(duration);
        if (adTag && !adTag->empty()) {
            pauseContent();
            player->setMuted(true);
            loadingActivity->startAnimating();
        } else {
            showContentView();
            startPlayback();
        }
    });
}

void NPlayerViewController::loadAsset(const platform::URL& url, std::function<void(platform::CMTime)> ready) {
    loadingActivity->startAnimating();
    const platform::WeakRef<NPlayerViewController> self(this);
    platform::AVAsset(url).loadDurationAsynchronously(
        [self, ready = std::move(ready)](platform::CMTime duration) {
            auto* page = self.get();
            if (!page) {
                return;
            }
            const bool playable = duration.valid && (duration.indefinite || duration.seconds() != 0);
            if (!playable) {
                page->loadingActivity->stopAnimating();
                page->presentUnplayableAlert();
                return;
            }
            ready(duration);
        });
}

void NPlayerViewController::setItem(const platform::URL& url, platform::CMTime duration) {
    (void)duration;
    player->replaceCurrentItem(std::make_shared<platform::AVPlayerItem>(url));
}

void NPlayerViewController::presentUnplayableAlert() {
    auto alert = platform::UIAlertController::make(kCannotLoadTitle, kCannotLoadMessage,
                                                   platform::UIAlertControllerStyle::alert);
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle, {}));
    present(std::move(alert), true);
}

void NPlayerViewController::showContentView() {
    player->setMuted(false);
    if (!platform::UIScreen::main().isCaptured()) {
        playerView->setHidden(false);
    }
}

void NPlayerViewController::pauseContent() {
    if (player->currentItem()) {
        player->pause();
        controls_->showPlaying(false);
    }
}

void NPlayerViewController::startPlayback() {
    if (!player->currentItem() || !view()->window()) {
        return;
    }
    setAdLayerHidden(true);
    if (!isSetupSeeked_ && !isLiveKind(playerType)) {
        isSetupSeeked_ = true;
        std::int64_t seconds = kFirstStartSeconds;
        if (assetLink && assetLink->data && assetLink->data->lastDuration.value_or(0) > kFirstStartSeconds) {
            seconds = *assetLink->data->lastDuration;
        }
        player->seek(platform::CMTime::make(seconds, 1));
    }
    player->play();
    controls_->showPlaying(true);
}

void NPlayerViewController::endPlaybackSession() {
    if (!player->currentItem()) {
        return;
    }
    const auto* data = assetLink && assetLink->data ? &*assetLink->data : nullptr;
    if (data && data->id && data->contentType && presenter && presenter->interactor) {
        const double seconds = player->currentTime().seconds();
        presenter->interactor->postHistory(*data->id, *data->contentType,
                                           std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0);
    }
    setAdLayerHidden(true);
    player->pause();
    player->replaceCurrentItem(nullptr);
    assetLink.reset();
    isSetupSeeked_ = false;
    auto& conviva = ConvivaManager::shared();
    if (conviva.videoAnalytics) {
        conviva.videoAnalytics->reportPlaybackEnded();
    }
    if (conviva.analytics) {
        conviva.analytics->cleanup();
    }
    if (conviva.videoAnalytics) {
        conviva.videoAnalytics->cleanup();
    }
}

void NPlayerViewController::stopPlayer(NPlayerType type) {
    banner_->hideBanner();
    endPlaybackSession();
    destroyAdsManager();
    ++generation_;
    hostNextPrev_.reset();
    loadingType_.reset();
    playerType = type;
}

void NPlayerViewController::checkStatusRecording() {
    checkCapture();
}

void NPlayerViewController::checkCapture() {
    if (platform::UIScreen::main().isCaptured()) {
        playerView->setHidden(true);
        pauseContent();
        std::puts("record on");
    } else {
        playerView->setHidden(false);
        startPlayback();
        std::puts("record off");
    }
}

void NPlayerViewController::loadContentLink() {
    // A player without a content type of its own waits for its host's playLink or playUrl. The
    // type is compared exactly ("Episode" is none of these).
    const std::int64_t item = id.value_or(0);
    const auto& contentType = content().contentType;
    if (contentType == "episode") {
        episodePresenter_ = std::make_shared<EpisodePresenter>(this);
        episodePresenter_->getEpisodeLink(item);
    } else if (contentType == "extra") {
        extrasPresenter_ = std::make_shared<ExtrasPresenter>(this);
        extrasPresenter_->getExtrasLink(item);
    } else if (contentType == "clip") {
        clipPresenter_ = std::make_shared<ClipPresenter>(this);
        clipPresenter_->getClipLink(item);
    } else if (contentType == "catchup") {
        catchUpTVPresenter_ = std::make_shared<ItemCatchUpTVPresenter>(this);
        catchUpTVPresenter_->getLink(item);
    }
}

void NPlayerViewController::showContentError() {
    loadingActivity->stopAnimating();
    lblErrorMessage->setText(kCannotLoadTitle);
    lblErrorMessage->setHidden(false);
    btnPlay->setHidden(true);
}

void NPlayerViewController::getLinkSuccess(const GetLinkModel& link) {
    if (link.data) {
        playUrl(link.data->url, link.data->vmap);
    } else {
        playUrl(std::nullopt, std::nullopt);
    }
}

// A refused catch-up link, a failed request and the other answers leave the player empty.
void NPlayerViewController::getLinkFailure(std::int64_t, const std::string&) {}
void NPlayerViewController::showMessage(const std::string&) {}
void NPlayerViewController::showFailure(const std::string&) {}

unsigned NPlayerViewController::supportedInterfaceOrientations() const {
    return platform::orientationPortrait | platform::orientationLandscapeRight;
}

} // namespace orvo
