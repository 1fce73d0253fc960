#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPlaybackError.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Classes/UI/LiveEvent/Shared/LiveEventCountdown.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NPlayerViewController;

// What the playback part asks of the screen it plays in.
class LiveEventPlaybackHost : public virtual platform::Object {
public:
    // The checked stream has started in the player.
    virtual void streamStarted() = 0;
    // The screen that presents the service's alert.
    virtual platform::UIViewController& alertPresenter() = 0;
};

// The views the playback part draws in: the player's area, the error overlay over it and the title
// bar's title and status label.
struct LiveEventPlaybackOutlets {
    std::shared_ptr<platform::UIView> playerArea;
    std::shared_ptr<platform::UIView> errorView;
    std::shared_ptr<platform::UIImageView> errorIcon;
    std::shared_ptr<platform::UILabel> errorTitle, errorMessage;
    std::shared_ptr<platform::UILabel> statusLabel, titleLabel;
};

// The live-event screen's playback: an event's details turned into a stream in the embedded
// player, the status label with an upcoming event's countdown, the check that the stream opens, and
// the error overlays. Only the check of the event prepared last may start playback; the countdown
// and the check hold the part weakly.
class LiveEventPlayback : public virtual platform::Object {
public:
    // The embedded player is made here, before the screen's view loads.
    explicit LiveEventPlayback(LiveEventPlaybackHost* host);
    ~LiveEventPlayback() override;

    void connect(LiveEventPlaybackOutlets outlets) { outlets_ = std::move(outlets); }
    const std::shared_ptr<NPlayerViewController>& player() const { return player_; }

    // A new event's details arrived: a check still running for the last one no longer counts.
    void forget() { playing_.reset(); }
    // An event with a stream address, of the list `type`.
    void play(const LiveEventDetailsEntity& details, LiveEventType type);
    void showError(LiveEventPlaybackError error, const std::string& message);
    void showNextPrevious(bool next, bool previous);
    // The session ends: the countdown stops and the player lets the stream go.
    void end();

private:
    void validateAsset(const std::string& url, const LiveEventDetailsEntity& details);
    void playStream(const LiveEventDetailsEntity& details);
    void startCountdown(std::int64_t liveAt, std::int64_t now);
    void stopLoadingIndicator();
    void drawError(const std::string& icon, const std::string& title, const std::string& message);

    std::shared_ptr<NPlayerViewController> player_;
    platform::WeakRef<LiveEventPlaybackHost> host_;
    LiveEventPlaybackOutlets outlets_;
    std::optional<LiveEventDetailsData> playing_;
    LiveEventType type_ = LiveEventType::liveEvent;
    bool isWaitingIsAssetValid_ = false;
    LiveEventCountdown timer_;
};

} // namespace orvo
