#pragma once

namespace platform {

// Sets the text layout up (the graphics module loaded, the fonts found, the interface's font
// loaded) on a thread of its own, so that a launch goes on with its other work, its first requests
// among them, meanwhile. Until the set-up is done, the display passes the main loop runs are held
// back (the loop serves the network meanwhile) and run when it is; text measured or drawn outside
// them (CATransaction::flush among them) waits for it. Calling it again, or after text was
// measured, does nothing. Main thread.
void prepareTextLayout();

// Waits for the set-up prepareTextLayout started when it is still going; the display passes held
// back for it are queued on the main loop when this returns. Returns whether it had to wait (false
// when no set-up was started or it is done). Main thread.
bool waitForTextLayout();

// How long, in seconds, the thread that called prepareTextLayout has been held up by the set-up in
// all: in waitForTextLayout, and measuring or drawing text before the set-up was done (0 when it
// never was). Another thread's waits are not counted. Main thread.
double textLayoutWaitSeconds();

} // namespace platform
