#pragma once

#include <functional>
#include <string>

namespace orvo::sim {

// The display pass the phone runs between events: queued work, what the host waits for (its
// app's requests in flight), then layout and drawing.
void settleScreen();

// What settling also waits for in a host whose app talks to a service; an empty function waits
// for nothing more.
void setSettleHook(std::function<void()> hook);

// The real-time bound of a settle: only so that an answer that never comes stops the walk. On a
// machine whose every core is busy an answer sent at once may take more than 10 s to land.
inline constexpr double kSettleTimeoutSeconds = 60;

// kits::http::settleRequests() with the simulator's bound: runs the main loop until no request of
// the app is in flight and the queue is empty; false when the bound ran out first, which is kept
// for takeLateAnswers().
bool settleRequests(double realTimeoutSeconds = kSettleTimeoutSeconds);

// Empty while every settle since the last call saw the app's answers land within its bound;
// otherwise what was still out when one ran out, and clears it. A walk fails on it: a step that
// went on before its answers landed would act on a screen a person never sees.
std::string takeLateAnswers();

// Runs the one-shot work the app scheduled for the next `windowSeconds` (a route that follows a
// link after a delay, the animation that shows it), with the requests it sends, then settles the
// screen. Under the virtual clock time moves to each piece of work in turn; under the real clock
// the loop runs until that work is done. Repeating timers do not hold it up.
void settleScheduledWork(double windowSeconds);

// Advances the virtual clock by `seconds` in small steps, settling requests on the way.
void advanceVirtualTime(double seconds);

} // namespace orvo::sim
