#pragma once

namespace platform::detail {

// Schedules the display pass (CATransaction::flush) on the main run loop once, when a view in a
// visible window needs layout; the phone does it at the end of each turn of its main loop.
class DisplayPass {
public:
    static void schedule();
    static void run();
};

} // namespace platform::detail
