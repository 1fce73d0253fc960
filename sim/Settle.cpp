#include "Settle.hpp"

#include "kits/http/SettleRequests.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"

#include <algorithm>

namespace orvo::sim {
namespace {

using platform::RunLoop;

// Bounds every wait for the app's requests, in real seconds.
constexpr double requestTimeoutSeconds = 15;
// Virtual time moves in steps of this size, so work due in between runs in order.
constexpr double virtualStepSeconds = 0.1;
// Bounds the real-time wait for scheduled work beyond its own window.
constexpr double scheduledWorkSlackSeconds = 5;

std::function<void()>& settleHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void setSettleHook(std::function<void()> hook) {
    settleHook() = std::move(hook);
}

void settleScreen() {
    RunLoop::main().runOnce(0);
    if (settleHook())
        settleHook()();
    platform::CATransaction::flush();
}

bool settleRequests() {
    return kits::http::settleRequests(requestTimeoutSeconds, kits::http::DueTimers::leave);
}

void settleScheduledWork(double windowSeconds) {
    RunLoop& loop = RunLoop::main();
    settleScreen();
    const double end = loop.now() + windowSeconds;
    auto workDueInWindow = [&loop, end] {
        auto next = loop.nextOneShotFireDate();
        return next && *next <= end;
    };
    if (loop.usesVirtualClock()) {
        while (workDueInWindow()) {
            loop.advance(std::max(*loop.nextOneShotFireDate() - loop.now(), 0.0));
            settleScreen();
        }
    } else {
        loop.runUntil([&] { return !workDueInWindow(); }, windowSeconds + scheduledWorkSlackSeconds);
        settleScreen();
    }
}

void advanceVirtualTime(double seconds) {
    RunLoop& loop = RunLoop::main();
    for (double left = seconds; left > 1e-9; left -= virtualStepSeconds) {
        loop.advance(std::min(left, virtualStepSeconds));
        settleRequests();
    }
    settleScreen();
}

} // namespace orvo::sim
