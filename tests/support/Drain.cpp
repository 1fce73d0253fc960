/*
 * Settles the main run loop in rounds: requests first, then the display pass, then the work and
 * timers due now. A round that leaves requests in flight leads to another, within one shared
 * deadline.
 */
#include "support/Drain.hpp"

#include "kits/http/Provider.hpp"
#include "kits/http/SettleRequests.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"

#include <algorithm>

namespace support {

bool drain(double realTimeoutSeconds) {
    platform::RunLoop& loop = platform::RunLoop::main();
    const double deadline = platform::monotonicNow() + realTimeoutSeconds;
    for (;;) {
        const double left = std::max(deadline - platform::monotonicNow(), 0.0);
        if (!kits::http::settleRequests(left)) {
            return false;
        }
        platform::CATransaction::flush();
        loop.runOnce(0);
        loop.advance(0);
        if (kits::http::Provider::requestsInFlight() == 0) {
            return true;
        }
    }
}

bool drainAcross(double virtualSeconds, double realTimeoutSeconds) {
    const bool first = drain(realTimeoutSeconds);
    platform::RunLoop::main().advance(virtualSeconds);
    // drain() stands before the &&, so the second settling runs even when the first timed out;
    // either failure still makes the result false.
    return drain(realTimeoutSeconds) && first;
}

bool drainAfter(const std::function<bool()>& arrived, double realTimeoutSeconds) {
    const bool held = platform::RunLoop::main().runUntil(arrived, realTimeoutSeconds);
    return drain(realTimeoutSeconds) && held;
}

} // namespace support
