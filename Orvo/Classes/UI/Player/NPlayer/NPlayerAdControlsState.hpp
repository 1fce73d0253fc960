#pragma once

namespace orvo {

// What the controls over a playing ad show, as they decided from the ad layer and the taps; their
// views are drawn from it. Everything starts hidden once installed.
struct NPlayerAdControlsState {
    bool tapLayersShown = false;
    // A tap on a tap layer shows or hides the play button (and the back button, but for live
    // channels and catch-up) for 3 seconds.
    bool playShown = false;
    bool backShown = false;
    // The play button shows play while the ad is paused (or no ad plays), pause otherwise.
    bool adPaused = false;
};

} // namespace orvo
