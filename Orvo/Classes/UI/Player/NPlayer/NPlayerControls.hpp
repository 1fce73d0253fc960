#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerControlsOutlets.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerControlsState.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

// What the controls overlay asks of the player that shows it: the buttons' actions and the two
// ways of moving in the item.
class NPlayerControlsHost : public virtual platform::Object {
public:
    ~NPlayerControlsHost() override = default;

    virtual void playPlayer() = 0;
    virtual void backPlayerAction() = 0;
    virtual void fullScreenButtonTapped() = 0;
    virtual void playerNextButtonTapped() = 0;
    virtual void playerPrevButtonTapped() = 0;
    virtual void settingButtontapped() = 0;
    // The slider was let go at `seconds`.
    virtual void seekControls(std::int64_t seconds) = 0;
    // A double tap on one side of the video: 10 seconds on or back.
    virtual void skipControls(bool forward) = 0;
};

// The player's controls overlay: play, previous and next, back, fullscreen, settings, the live
// badge, the title, the elapsed and total time with the progress slider, and the round skip
// indicators. A tap shows or hides it for 5 seconds; a double tap skips (timed items only). It
// holds its player weakly: an action after the player has gone does nothing.
class NPlayerControls : public virtual platform::Object {
public:
    explicit NPlayerControls(NPlayerControlsHost& host);
    ~NPlayerControls() override;
    NPlayerControls(const NPlayerControls&) = delete;
    NPlayerControls& operator=(const NPlayerControls&) = delete;

    // The overlay's views (made by install()) and what it shows, for a test to see what a person
    // sees; only the overlay writes them.
    const NPlayerControlsOutlets& outlets() const { return outlets_; }
    const NPlayerControlsState& state() const { return state_; }
    bool isInstalled() const { return outlets_.playerControl != nullptr; }

    // The kinds that offer next and previous: on demand, missed events and catch-up.
    static bool allowsNextPrev(NPlayerType kind);

    // Builds the overlay over the player's views in `root`, the round indicators above it.
    void install(platform::UIView& root);
    // The single and double taps of `video` and of the overlay.
    void installGestures(platform::UIView& video);
    // Places every control from the player's current size.
    void layout(platform::CGRect bounds);

    // Lays the controls out for `kind` and the item's `duration`: which buttons a kind shows,
    // the time row and slider for an item longer than a second, back for a host's sub-category,
    // and next and previous as the host last chose (`hostNextPrev`) where the kind allows them.
    void configure(NPlayerType kind, platform::CMTime duration, bool fromSubCategory,
                   std::optional<std::pair<bool, bool>> hostNextPrev);
    // Double-tap skipping is allowed (an item longer than a second).
    bool isTimeForwardEnabled() const { return state_.timeForwardEnabled; }
    // The elapsed time and the slider follow the playback.
    void showTime(platform::CMTime time);
    void showNextPrev(bool showNext, bool showPrev);
    // The play button's image: pause while playing, play otherwise.
    void showPlaying(bool playing);
    // While the player waits for data the play button hides.
    void showWaiting(bool waiting);
    // The fullscreen icon of the orientation.
    void showFullscreenIcon(bool portrait);
    void showTitle(const std::string& title);
    void setBackHidden(bool hidden);
    // The overlay goes until the next tap.
    void hideOverlay();
    // The play button gives its place to an error.
    void hidePlay();

    // Actions.
    void handleGesturePlayerControl(platform::UIGestureRecognizer& gesture);
    void handleDoubleGestureForwardTime(platform::UIGestureRecognizer& gesture);
    void handleSliderChange();
    void playTapped();
    void backTapped();
    void fullscreenTapped();
    void nextTapped();
    void previousTapped();

private:
    void buildButtons();
    // Shows and hides the views as state_ says.
    void draw();

    platform::WeakRef<NPlayerControlsHost> host_;
    platform::WeakRef<platform::UIView> root_;
    platform::WeakRef<platform::UIView> video_;
    std::shared_ptr<platform::Timer> autoclosePlayerControl_;
    std::shared_ptr<platform::Timer> autoCloseForwardRoundViewTimer_;
    NPlayerControlsOutlets outlets_;
    NPlayerControlsState state_;
};

} // namespace orvo
