#pragma once

#include "support/WaitTimeout.hpp"

#include <functional>

namespace support {

// The one wait of the tests, the simulator's settling between two steps of a walk: runs the main
// loop until every request of the process has had its completion run and the work that queued has
// run too (the timers due at the virtual clock's present moment included), then the display pass
// (layout and drawing of the visible windows), and again while that pass sent requests (a cell
// laid out asks for its page). Answers a loaded machine delivers late have landed before the test
// looks, and a request an answer leads to (a token, then the call it was fetched for) is waited for
// as well. Long polls (a document listener's change feed) are not waited for. Bounded by
// `realTimeoutSeconds` of real time in all; false when answers are still out at the bound. Time
// on the virtual clock does not move: a test moves it with RunLoop::advance().
bool drain(double realTimeoutSeconds = kWaitTimeoutSeconds);

// The other two settlings a test waits for, named once:
// drainAcross: answers in, then `virtualSeconds` on the virtual clock (a debounce, a poll's timer),
// then answers in again (what the timers sent). False when answers are still out at the bound.
bool drainAcross(double virtualSeconds, double realTimeoutSeconds = kWaitTimeoutSeconds);
// drainAfter: the main loop run until `arrived` holds (the requests a step sends have been
// received), then drain(). False when `arrived` never held, or answers are still out, at the bound.
bool drainAfter(const std::function<bool()>& arrived, double realTimeoutSeconds = kWaitTimeoutSeconds);

} // namespace support
