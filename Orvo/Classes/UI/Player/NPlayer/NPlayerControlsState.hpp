#pragma once

#include <optional>

namespace orvo {

// What the controls overlay shows, as it decided from the kind playing, the item's length, the
// host's choices and the taps; its views are drawn from it. A control starts shown (the
// settings entry and the round indicators hidden) until the first item's layout decides.
struct NPlayerControlsState {
    // The overlay itself: a tap shows or hides it for 5 seconds.
    bool overlayShown = true;
    bool playShown = true;
    bool backShown = true;
    bool fullscreenShown = true;
    bool settingsShown = false;
    // The live badge and its bullet.
    bool liveShown = true;
    bool liveBulletShown = true;
    // The elapsed and total time with the slider (an item longer than a second).
    bool timesShown = true;
    bool nextShown = true;
    bool prevShown = true;
    // Double-tap skipping is allowed (an item longer than a second).
    bool timeForwardEnabled = false;
    // The round indicator of the last double tap while it shows: forward (true) or back.
    std::optional<bool> skipShown;
    // The play button shows pause while playing; the fullscreen icon follows the orientation.
    bool playing = false;
    bool portrait = true;
};

} // namespace orvo
