#pragma once

#include <functional>

namespace platform {

// The one seam that puts shared state back as a fresh installation has it. A shared instance (or
// a setting every screen reads) registers its reset where it is first made; every registered
// reset runs, in the order of registration, whenever the main run loop resets (RunLoop::reset():
// between tests, at the host's end). Whoever resets the loop resets everything in use and names
// none of it, and a program that never uses a module never links its reset.
//
// Returns true, so that a static can register once:
//     static const bool resets = resetWithMainLoop([] { ... });
// Any thread may register; the resets run on the loop's thread.
bool resetWithMainLoop(std::function<void()> reset);

namespace detail {
// Runs every registered reset (RunLoop::reset() calls it).
void runSharedResets();
} // namespace detail

} // namespace platform
