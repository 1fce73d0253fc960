#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerAdControlsOutlets.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerAdControlsState.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// What the ad controls ask of the player that shows them: the kind playing, the manager of the
// ad breaks (none without an ad request) and the way back.
class NPlayerAdControlsHost : public virtual platform::Object {
public:
    ~NPlayerAdControlsHost() override = default;

    virtual NPlayerType adControlsKind() const = 0;
    virtual platform::IMAAdsManager* adControlsManager() const = 0;
    virtual void backPlayerAction() = 0;
};

// The controls over a playing ad: two transparent tap layers (they leave the ad's own corner
// controls free) and the ad's play and back buttons. A tap on a tap layer shows or hides the play
// button (and, but for live channels and catch-up, the back button) for 3 seconds. It holds its
// player weakly.
class NPlayerAdControls : public virtual platform::Object {
public:
    explicit NPlayerAdControls(NPlayerAdControlsHost& host);
    ~NPlayerAdControls() override;
    NPlayerAdControls(const NPlayerAdControls&) = delete;
    NPlayerAdControls& operator=(const NPlayerAdControls&) = delete;

    // The views (made by install()) and what they show, for a test to see what a person sees; only
    // these controls write them.
    const NPlayerAdControlsOutlets& outlets() const { return outlets_; }
    const NPlayerAdControlsState& state() const { return state_; }

    // Builds the layers and buttons into `root`, all hidden.
    void install(platform::UIView& root);
    void layout(platform::CGRect bounds);
    void setHidden(bool hidden);
    // The tap layers show; the buttons wait for a tap.
    void showTapLayers();

    // Actions.
    void handleGestureAdsPlayerControl(platform::UIGestureRecognizer& gesture);
    // Pauses or resumes the playing ad; its image tells which.
    void adsPlayTapped();
    void backTapped();

private:
    // Shows and hides the views as state_ says.
    void draw();

    platform::WeakRef<NPlayerAdControlsHost> host_;
    std::shared_ptr<platform::Timer> autocloseAdsPlayerControl_;
    NPlayerAdControlsOutlets outlets_;
    NPlayerAdControlsState state_;
};

} // namespace orvo
