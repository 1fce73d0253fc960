#pragma once

namespace platform {

// Sets the text layout up (the fonts found, the interface's font loaded) on a thread of its own,
// so that a launch goes on with its other work, its first requests among them, meanwhile. The
// first text measured or drawn waits for the set-up when it is not done yet. Calling it again, or
// after text was measured, does nothing.
void prepareTextLayout();

} // namespace platform
