#include "Settle.hpp"

#include "kits/http/Provider.hpp"
#include "kits/http/SettleRequests.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TextLayoutPreparation.hpp"

#include <algorithm>
#include <sstream>
#include <utility>

namespace orvo::sim {
namespace {

using platform::RunLoop;

// Virtual time moves in steps of this size, so work due in between runs in order.
constexpr double virtualStepSeconds = 0.1;
// The turns of queued work a settle runs after the last of the app's answers.
constexpr int kQueuedTurns = 8;
// The turns a settle runs at most (work that queues itself again and again ends there).
constexpr int kMaxTurns = 400;

std::function<void()>& settleHook() {
    static std::function<void()> hook;
    return hook;
}

std::string& lateAnswers() {
    static std::string late;
    return late;
}

} // namespace

void setSettleHook(std::function<void()> hook) {
    settleHook() = std::move(hook);
}

void settleScreen() {
    RunLoop& loop = RunLoop::main();
    // Work queued for now runs on with what it queues in turn (a picture shown, then the step that
    // colours its page, each a turn later), and the app's answers are waited for whenever one is
    // out: the screen is looked at once the turns after the last answer have run, not between an
    // answer and the work it queued. A settle whose answers were late at the bound waits no more.
    int quietTurns = 0;
    for (int turn = 0; turn < kMaxTurns && quietTurns < kQueuedTurns; ++turn) {
        if (kits::http::Provider::requestsInFlight() > 0) {
            if (settleHook() && lateAnswers().empty())
                settleHook()();
            quietTurns = 0;
        } else if (platform::waitForTextLayout()) {
            // The display passes held back for the text set-up are queued now: their turns count.
            quietTurns = 0;
        }
        loop.runOnce(0);
        ++quietTurns;
    }
    platform::CATransaction::flush();
}

bool settleRequests(double realTimeoutSeconds) {
    if (kits::http::settleRequests(realTimeoutSeconds, kits::http::DueTimers::leave))
        return true;
    if (lateAnswers().empty()) {
        std::ostringstream text;
        text << kits::http::Provider::requestsInFlight()
             << " of the app's requests still without an answer after " << realTimeoutSeconds
             << " s of real time";
        lateAnswers() = text.str();
    }
    return false;
}

std::string takeLateAnswers() {
    return std::exchange(lateAnswers(), {});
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
        loop.runUntil([&] { return !workDueInWindow(); }, windowSeconds + kSettleTimeoutSeconds);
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
