#pragma once

namespace orvo {

// The story interface's screen size: the main screen's width and height, each read once on first
// use (and read again after the main run loop resets, as a new installation would).
struct IGScreen {
    static double width();
    static double height();
};

} // namespace orvo
