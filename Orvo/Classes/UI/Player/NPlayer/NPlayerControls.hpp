#pragma once

#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

    // The overlay's views, made by install().
    std::shared_ptr<platform::UIView> playerControl;
    std::shared_ptr<platform::UIButton> btnPlay;
    std::shared_ptr<platform::UISlider> progressSlider;
    std::shared_ptr<platform::UILabel> lblDuration;
    std::shared_ptr<platform::UILabel> lblTotalDuration;
    std::shared_ptr<platform::UIButton> btnBackPlayer;
    std::shared_ptr<platform::UIButton> btnFullscreen;
    std::shared_ptr<platform::UIButton> btnNext;
    std::shared_ptr<platform::UIButton> btnPrev;
    std::shared_ptr<platform::UIButton> btnLive;
    std::shared_ptr<platform::UIView> bulletLive;
    std::shared_ptr<platform::UIImageView> settingImage;
    std::shared_ptr<platform::UILabel> titlePlayer;
    std::shared_ptr<platform::UIView> forwardRoundView;
    std::shared_ptr<platform::UIView> backwardRoundView;
    // The taps of the video and of the overlay: single (overlay on and off) and double (skip).
    std::vector<std::shared_ptr<platform::UITapGestureRecognizer>> singleTaps;
    std::vector<std::shared_ptr<platform::UITapGestureRecognizer>> doubleTaps;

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
    bool isTimeForwardEnabled() const { return timeForwardEnabled_; }
    // The elapsed time and the slider follow the playback.
    void showTime(platform::CMTime time);
    void showNextPrev(bool showNext, bool showPrev);
    // The play button's image: pause while playing, play otherwise.
    void showPlaying(bool playing);
    // While the player waits for data the play button hides.
    void showWaiting(bool waiting);
    // The fullscreen icon of the orientation.
    void showFullscreenIcon(bool portrait);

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

    platform::WeakRef<NPlayerControlsHost> host_;
    platform::WeakRef<platform::UIView> root_;
    platform::WeakRef<platform::UIView> video_;
    std::shared_ptr<platform::Timer> autoclosePlayerControl_;
    std::shared_ptr<platform::Timer> autoCloseForwardRoundViewTimer_;
    bool timeForwardEnabled_ = false;
};

} // namespace orvo
