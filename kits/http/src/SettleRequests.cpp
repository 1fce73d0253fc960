#include "kits/http/SettleRequests.hpp"

#include "kits/http/Provider.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace kits::http {

bool settleRequests(double realTimeoutSeconds, DueTimers dueTimers) {
    platform::RunLoop& loop = platform::RunLoop::main();
    const double deadline = platform::monotonicNow() + realTimeoutSeconds;
    auto answered = [] { return Provider::requestsInFlight() == 0; };
    for (;;) {
        // Ready I/O and the timers due now, then every queued block and what those queue in turn:
        // a completion may queue work that sends the next request.
        loop.runOnce(0);
        if (dueTimers == DueTimers::run) {
            loop.advance(0);
        }
        if (answered()) {
            return true;
        }
        const double left = deadline - platform::monotonicNow();
        if (left <= 0 || !loop.runUntil(answered, left)) {
            return false;
        }
    }
}

} // namespace kits::http
