#pragma once

#include <functional>

namespace platform {

// Groups the animations started between begin() and commit(); the completion block runs once all
// of them have finished (at commit when there are none, or when animations complete at once).
// flush() is the display pass: it lays out and draws every visible window, as the phone does at
// the end of each turn of the main loop; the UI layer schedules it on the run loop by itself when
// a view in a window needs layout.
class CATransaction {
public:
    static void begin();
    static void commit();
    static void setCompletionBlock(std::function<void()> block);
    static void flush();
};

} // namespace platform
