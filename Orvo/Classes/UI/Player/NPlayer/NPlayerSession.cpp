/*
 * Runs one playback session at a time on a single AVPlayer. playLink and playUrl share a path:
 * clear the old item, tell the presenter, take a new generation number, load the asset's duration,
 * and set the item only if that number is still current. Playback then starts, or the content
 * waits for ads. The host is held weakly, so it and its presenter are looked up again in
 * callbacks, and the old session must end before the presenter hears of the new link.
 */
#include "Classes/UI/Player/NPlayer/NPlayerSession.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/StreamAddress.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"

#include <utility>

namespace orvo {

NPlayerSession::NPlayerSession(NPlayerSessionHost* host) : host_(host) {}

NPlayerSession::~NPlayerSession() {
    close();
}

// Runs twice when the page is destroyed, from the page's destructor and then from this class's;
// the second run finds no observer and no item. It bypasses end, so no watch position is posted.
void NPlayerSession::close() {
    removeTimeObserver();
    player_->pause();
    player_->replaceCurrentItem(nullptr);
}

void NPlayerSession::removeTimeObserver() {
    if (timeObserver_) {
        player_->removeTimeObserver(*timeObserver_);
        // AVPlayer raises an exception when a token is removed twice, so it is forgotten once
        // used.
        timeObserver_.reset();
    }
}

NPlayerPresenter* NPlayerSession::clearItem() {
    auto* host = host_.get();
    auto* presenter = host ? host->sessionPresenter() : nullptr;
    if (presenter) {
        host->hideBanner();
        // Ends the old session while the presenter still has its link; once linkHanded has run,
        // the old position would be posted under the new item.
        end(false);
        host->destroyAds();
    }
    return presenter;
}

void NPlayerSession::playLink(GetLinkModel link, NPlayerType type, std::optional<std::string> clusterName) {
    auto* host = host_.get();
    auto* presenter = clearItem();
    if (!presenter) {
        return;
    }
    // Copied out first, because the link is moved into the presenter on the next line.
    const std::string address = link.data ? link.data->url.value_or("") : "";
    presenter->linkHanded(std::move(link), clusterName);
    const auto url = streamURL(address);
    // Counted before the checks, so a link that cannot load still outdates an earlier one. With
    // load 4 under way, this call makes it 5, and the callback of 4 returns without setting an
    // item.
    const std::uint64_t generation = ++generation_;
    if (!url || !host->isOnScreen()) {
        return;
    }
    presenter->linkLoading(type);
    loadAsset(*url, [this, generation, type, clusterName = std::move(clusterName)](
                        const platform::AVAsset& asset, platform::CMTime duration) {
        auto* page = host_.get();
        auto* shown = page ? page->sessionPresenter() : nullptr;
        if (generation != generation_ || !shown) {
            return;
        }
        setItem(asset);
        // The kind is set before itemReady, because the controls are laid out for the kind
        // playing.
        shown->linkItemSet(type);
        page->itemReady(duration);
        const auto& data = shown->state().link->data;
        ConvivaManager::shared().startSession(
            player_,
            ConvivaManager::makePlayerContentInfo(data ? data->convivaParams : std::nullopt, clusterName));
        if (data && data->vmap) {
            page->requestAds(*data->vmap);
        } else {
            page->showContentView();
            startPlayback();
        }
    });
}

// Unlike playLink, this loads off screen too, as viewDidLoad may call it before the view has a
// window. If the asset is ready that early, startPlayback returns and viewDidAppear starts the
// item.
void NPlayerSession::playUrl(std::optional<std::string> url, std::optional<std::string> adTag) {
    auto* host = host_.get();
    auto* presenter = clearItem();
    if (!presenter) {
        return;
    }
    presenter->addressHanded();
    const std::uint64_t generation = ++generation_;
    if (!url) {
        return;
    }
    const auto address = streamURL(*url);
    if (!address) {
        return;
    }
    if (adTag) {
        host->requestAds(*adTag);
        host->hideContentView();
    }
    loadAsset(*address, [this, generation, adTag](const platform::AVAsset& asset, platform::CMTime duration) {
        auto* page = host_.get();
        if (generation != generation_ || !page) {
            return;
        }
        setItem(asset);
        page->itemReady(duration);
        if (adTag && !adTag->empty()) {
            // The item is in place but held silent and paused while the ads run; the page's
            // showContentView unmutes it.
            pauseContent();
            player_->setMuted(true);
            page->showLoading(true);
        } else {
            page->showContentView();
            startPlayback();
        }
    });
}

// The item that plays is made of the asset whose duration was loaded: it starts on the playlist
// that load fetched.
void NPlayerSession::loadAsset(const platform::URL& url,
                               std::function<void(const platform::AVAsset&, platform::CMTime)> ready) {
    if (auto* host = host_.get()) {
        host->showLoading(true);
    }
    const platform::WeakRef<NPlayerSession> self(this);
    const platform::AVAsset asset(url);
    asset.loadDurationAsynchronously([self, asset, ready = std::move(ready)](platform::CMTime duration) {
        auto* session = self.get();
        auto* host = session ? session->host_.get() : nullptr;
        if (!host) {
            return;
        }
        // An indefinite duration passes because live streams report one. A duration of 90 s plays;
        // 0 s or an invalid one brings the alert.
        const bool playable = duration.valid && (duration.indefinite || duration.seconds() != 0);
        if (!playable) {
            host->showLoading(false);
            host->presentUnplayableAlert();
            return;
        }
        ready(asset, duration);
    });
}

void NPlayerSession::setItem(const platform::AVAsset& asset) {
    player_->replaceCurrentItem(std::make_shared<platform::AVPlayerItem>(asset));
}

void NPlayerSession::pauseContent() {
    if (player_->currentItem()) {
        player_->pause();
        if (auto* host = host_.get()) {
            host->showPlaying(false);
        }
    }
}

void NPlayerSession::startPlayback() {
    auto* host = host_.get();
    auto* presenter = host ? host->sessionPresenter() : nullptr;
    if (!presenter || !player_->currentItem() || !host->isOnScreen()) {
        return;
    }
    host->setAdLayerHidden(true);
    // resumeSeek gives a value once per item, so a later start after a pause continues where it
    // stopped. A value of 90 becomes 90/1, whole seconds.
    if (const auto seconds = presenter->resumeSeek()) {
        player_->seek(platform::CMTime::make(*seconds, 1));
    }
    player_->play();
    host->showPlaying(true);
}

void NPlayerSession::end(bool away) {
    auto* host = host_.get();
    auto* presenter = host ? host->sessionPresenter() : nullptr;
    if (!presenter || !player_->currentItem()) {
        return;
    }
    // Read before the item is removed, since the player's time belongs to its current item.
    const double seconds = player_->currentTime().seconds();
    host->setAdLayerHidden(true);
    player_->pause();
    player_->replaceCurrentItem(nullptr);
    presenter->sessionEnded(seconds, away);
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

void NPlayerSession::stop(NPlayerType type) {
    auto* presenter = clearItem();
    if (!presenter) {
        return;
    }
    // Nothing new loads here, but the number still goes up so that a duration on its way finds
    // itself outdated.
    ++generation_;
    presenter->stopped(type);
}

void NPlayerSession::observePlaybackTime(bool timed, std::function<void(platform::CMTime)> tick) {
    removeTimeObserver();
    if (timed) {
        timeObserver_ = player_->addPeriodicTimeObserver(platform::CMTime::make(1, 1), std::move(tick));
    }
}

// End notifications arrive for items of other players in the app as well, so the sender is
// compared by identity with the current item.
bool NPlayerSession::isOwnItem(const platform::Notification& notification) const {
    const auto* item =
        notification.userInfo ? platform::AVPlayerItem::sender(*notification.userInfo) : nullptr;
    return item == player_->currentItem().get();
}

} // namespace orvo
