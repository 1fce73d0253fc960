#pragma once

namespace kits::http {

// Runs the main loop until every request of the process has had its completion run and the work
// that queued has run too: answers a loaded machine delivers late have landed, and a request an
// answer leads to (a token, then the call it was fetched for) is waited for as well. Long polls
// (a document listener's change feed) are not waited for. Bounded by `realTimeoutSeconds` of real
// time in all; false when answers are still out at the bound.
// With `DueTimers::run` the timers due at the virtual clock's present moment run as well, and the
// work they start (a test reads the state a zero-delay timer leaves); with `DueTimers::leave` only
// the loop's own turns run them, as a person's next moment would (the simulator: a story viewer a
// tap opens stays on screen until the clock moves).
enum class DueTimers { run, leave };
bool settleRequests(double realTimeoutSeconds, DueTimers dueTimers = DueTimers::run);

} // namespace kits::http
