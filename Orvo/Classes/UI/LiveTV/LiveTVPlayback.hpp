#pragma once

#include "Classes/UI/LiveTV/LiveTVOutlets.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class NPlayerViewController;
class NPlayerViewControllerDelegate;

// What the playback part of the live-TV screen asks of the screen. The part holds it weakly.
class LiveTVPlaybackHost : public virtual platform::Object {
public:
    ~LiveTVPlaybackHost() override = default;

    // The player area, the connection error shown in its place and the catch-up page.
    virtual const LiveTVOutlets& outlets() const = 0;
    // The screen the player is embedded in, and what the player tells of its buttons.
    virtual platform::UIViewController& playerScreen() = 0;
    virtual NPlayerViewControllerDelegate* playerDelegate() = 0;
    virtual bool fromSubCategory() const = 0;
    // A stream of the channel `channel` (none: not a channel's) starts: the sticky message and the
    // channel tab follow it.
    virtual void streamChannel(std::optional<std::int64_t> channel) = 0;
    virtual void highlightChannel(std::int64_t channel) = 0;
};

// The live-TV screen's playback: the embedded player, the live stream or recording it plays, the
// catch-up list's next and previous recordings, and the connection error shown in the player's
// place.
class LiveTVPlayback : public virtual platform::Object {
public:
    explicit LiveTVPlayback(LiveTVPlaybackHost* host);
    ~LiveTVPlayback() override;

    const std::shared_ptr<NPlayerViewController>& player() const { return player_; }

    // The player in the player area, live-TV kind; a recording announced by the catch-up list is
    // named and stopped for from then on.
    void embed();
    // Plays the first of `links` (nothing without one), live or as the recording `title`.
    void playStream(bool isLive, const std::string& title, const std::optional<std::string>& channelId,
                    std::optional<std::int64_t> contentId, const std::vector<GetLinkModel>& links);
    void playNextCatchUp();
    void playPreviousCatchUp();
    // The player's next and previous buttons for the recording playing in the catch-up list.
    void updateNextPrevButtons();
    // The player area shown again in place of the connection error.
    void showPlayerArea();
    // A link the service refused for this place or device: playback ends and the error view shows.
    void showRefusedLink();
    void showConnectionError();

private:
    // The position of the recording playing in the catch-up list.
    std::optional<std::size_t> currentCatchUpPosition() const;
    void catchUpAnnounced(const platform::Notification& note);

    platform::WeakRef<LiveTVPlaybackHost> host_;
    std::shared_ptr<NPlayerViewController> player_;
    platform::ObserverToken catchUpObserver_;
};

} // namespace orvo
