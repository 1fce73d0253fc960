#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NPlayerPresenter;

// What the session part of the player asks of the player that composes it. The part holds it
// weakly.
class NPlayerSessionHost : public virtual platform::Object {
public:
    ~NPlayerSessionHost() override = default;

    // The presenter that keeps the session's link, kind and watch position.
    virtual NPlayerPresenter* sessionPresenter() = 0;
    // The player is in a window: a link's item is made only then.
    virtual bool isOnScreen() = 0;
    virtual void showLoading(bool loading) = 0;
    // A new link or address replaces the item: the banner hides and the ads of the last one go.
    virtual void hideBanner() = 0;
    virtual void destroyAds() = 0;
    // Asks for the breaks of `adTag`; the content waits for them.
    virtual void requestAds(const std::string& adTag) = 0;
    // The content's view hides for the ads, or shows unmuted.
    virtual void hideContentView() = 0;
    virtual void showContentView() = 0;
    virtual void setAdLayerHidden(bool hidden) = 0;
    // The item is set: the controls are laid out for its duration.
    virtual void itemReady(platform::CMTime duration) = 0;
    virtual void showPlaying(bool playing) = 0;
    // An item that cannot play: its alert.
    virtual void presentUnplayableAlert() = 0;
};

// The player's session: the item made of a stream link (`playLink`) or a plain address
// (`playUrl`), its start (seeking once to the watch position), its pause, and its end, the one
// place the watch position is posted and the video-quality session ends. An asset that loads after
// a newer link or address is dropped. It owns the content's player and holds its host weakly.
class NPlayerSession : public virtual platform::Object {
public:
    explicit NPlayerSession(NPlayerSessionHost* host);
    ~NPlayerSession() override;

    const std::shared_ptr<platform::AVPlayer>& player() const { return player_; }

    void playLink(GetLinkModel link, NPlayerType type, std::optional<std::string> clusterName);
    void playUrl(std::optional<std::string> url, std::optional<std::string> adTag);
    void startPlayback();
    // The content pauses (when an item is set) and the play button shows.
    void pauseContent();
    // A no-op without an item: the watch position is posted (kept to play again from when the
    // screen was `away`), the item goes and the video-quality session ends.
    void end(bool away);
    // The host stops the player to play `type` next: a loading asset is dropped.
    void stop(NPlayerType type);
    // A timed item's elapsed time goes to `tick` once a second (nothing for an untimed one).
    void observePlaybackTime(bool timed, std::function<void(platform::CMTime)> tick);
    // The item that announced its end is this session's own.
    bool isOwnItem(const platform::Notification& notification) const;
    // The player goes quiet for good: the item goes and nothing more is observed.
    void close();

private:
    // The item playing goes for a new one: the banner hides, the session ends, the ads go. Returns
    // the presenter (none without a host).
    NPlayerPresenter* clearItem();
    // Loads the asset's duration, then calls `ready` with it, or shows the alert.
    void loadAsset(const platform::URL& url,
                   std::function<void(const platform::AVAsset&, platform::CMTime)> ready);
    void setItem(const platform::AVAsset& asset);
    void removeTimeObserver();

    platform::WeakRef<NPlayerSessionHost> host_;
    std::shared_ptr<platform::AVPlayer> player_ = std::make_shared<platform::AVPlayer>();
    std::optional<platform::AVPlayer::TimeObserverToken> timeObserver_;
    // Counts playLink/playUrl calls, so that an asset that loads after a newer call is dropped.
    std::uint64_t generation_ = 0;
};

} // namespace orvo
