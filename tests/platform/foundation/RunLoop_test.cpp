#include "platform/foundation/RunLoop.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::RunLoop;
using platform::Timer;

namespace {

constexpr double kStart = 1700000000.0;

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock(kStart);
    }
    void TearDown() override { loop.reset(); }

    // Records what ran, with the virtual time it ran at.
    void note(const std::string& what) { events.push_back(what + "@" + std::to_string(loop.now() - kStart)); }

    RunLoop& loop = RunLoop::main();
    std::vector<std::string> events;
};

std::string at(const std::string& what, double seconds) {
    return what + "@" + std::to_string(seconds);
}

TEST_F(RunLoopTest, TimersFireInTimeOrderAtTheirFireTimes) {
    loop.scheduleTimer(3.0, false, [&](Timer&) { note("c"); });
    loop.asyncAfter(1.0, [&] { note("a"); });
    loop.scheduleTimer(2.0, false, [&](Timer&) { note("b"); });
    loop.asyncAfter(2.0, [&] { note("b2"); }); // same moment as "b": scheduling order decides

    loop.advance(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{at("a", 1.0)}));
    loop.advance(10.0);
    EXPECT_EQ(events, (std::vector<std::string>{at("a", 1.0), at("b", 2.0), at("b2", 2.0), at("c", 3.0)}));
    EXPECT_DOUBLE_EQ(loop.now(), kStart + 11.5);
}

TEST_F(RunLoopTest, TimerDoesNotFireBeforeItIsDue) {
    auto timer = loop.scheduleTimer(1.0, false, [&](Timer&) { note("t"); });
    loop.advance(0.999);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(timer->isValid());
    loop.advance(0.001);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(timer->isValid()) << "a one-shot timer ends after firing";
}

TEST_F(RunLoopTest, RepeatingTimerFiresEveryPeriodUntilItInvalidatesItself) {
    int fired = 0;
    auto timer = loop.scheduleTimer(1.0, true, [&](Timer& self) {
        note("tick");
        if (++fired == 3)
            self.invalidate();
    });
    loop.advance(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{at("tick", 1.0), at("tick", 2.0)}));
    loop.advance(10.0);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isValid());
}

TEST_F(RunLoopTest, InvalidatedTimerNeverFires) {
    auto timer = loop.scheduleTimer(1.0, true, [&](Timer&) { note("never"); });
    timer->invalidate();
    loop.advance(5.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(RunLoopTest, BlocksQueuedByATimerRunBeforeTheNextTimer) {
    loop.asyncAfter(1.0, [&] {
        note("first");
        loop.async([&] { note("queued by first"); });
        loop.asyncAfter(0.5, [&] { note("scheduled by first"); });
    });
    loop.asyncAfter(1.0, [&] { note("second"); });
    loop.asyncAfter(2.0, [&] { note("third"); });
    loop.advance(3.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{at("first", 1.0), at("queued by first", 1.0), at("second", 1.0),
                                        at("scheduled by first", 1.5), at("third", 2.0)}));
}

TEST_F(RunLoopTest, ManualFireRunsTheBlockAndEndsAOneShotTimer) {
    auto timer = loop.scheduleTimer(5.0, false, [&](Timer&) { note("fired"); });
    timer->fire();
    EXPECT_EQ(events, (std::vector<std::string>{at("fired", 0.0)}));
    loop.advance(10.0);
    EXPECT_EQ(events.size(), 1u) << "a fired one-shot timer is not scheduled any more";
}

TEST_F(RunLoopTest, RunUntilWaitsInRealTimeWithoutMovingVirtualTime) {
    bool fired = false;
    loop.asyncAfter(0.5, [&] { fired = true; });
    EXPECT_FALSE(loop.runUntil([&] { return fired; }, 0.05));
    EXPECT_DOUBLE_EQ(loop.now(), kStart);

    bool ran = false;
    loop.asyncAfter(0.0, [&] { ran = true; }); // due now: the loop fires it without time moving
    EXPECT_TRUE(loop.runUntil([&] { return ran; }, support::kWaitTimeoutSeconds));
}

// A run whose predicate a block or a due timer made hold ends before that pass waits for I/O: the
// wait, which nothing need end early, held the caller up to the poll interval after the condition
// held (a request's completion, run as a block, ended a benchmark's fetch 10 ms late).
TEST_F(RunLoopTest, RunUntilEndsBeforeTheWaitOnceABlockOrATimerMadeItHold) {
    struct Case {
        const char* what;
        std::function<void(bool&)> arm;
    };
    const std::vector<Case> cases{
        {"queued block", [&](bool& done) { loop.async([&done] { done = true; }); }},
        {"due timer", [&](bool& done) { loop.asyncAfter(0.0, [&done] { done = true; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        int waitedOn = 0;
        loop.watchFd(fds[0], true, false, [&](int, bool, bool) { ++waitedOn; });
        ASSERT_EQ(::write(fds[1], "x", 1), 1);
        bool done = false;
        c.arm(done);
        EXPECT_TRUE(loop.runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
        // The ready pipe would have been seen by the pass's wait.
        EXPECT_EQ(waitedOn, 0);
        loop.unwatchFd(fds[0]);
        ::close(fds[0]);
        ::close(fds[1]);
    }
}

TEST_F(RunLoopTest, IoTimersKeepRealTimeUnderTheVirtualClock) {
    bool fired = false;
    loop.scheduleIoTimer(0.01, false, [&](Timer&) { fired = true; });
    EXPECT_TRUE(loop.runUntil([&] { return fired; }, support::kWaitTimeoutSeconds));
    EXPECT_DOUBLE_EQ(loop.now(), kStart);
}

TEST_F(RunLoopTest, AsyncFromAnotherThreadRunsOnTheLoopThread) {
    bool ran = false;
    bool onLoopThread = false;
    std::thread poster([&] {
        loop.async([&] {
            onLoopThread = loop.isLoopThread();
            ran = true;
        });
    });
    EXPECT_TRUE(loop.runUntil([&] { return ran; }, support::kWaitTimeoutSeconds));
    poster.join();
    EXPECT_TRUE(onLoopThread);
}

// The simulator's commands run as queued blocks that wait for the app's answers by turning the
// loop themselves: the blocks queued after one must still run meanwhile, in order, and a block that
// has run must let go of what it holds (an answer's completion holds its request, which counts as
// in flight while it lives) without waiting for the end of the turn it ran in.
TEST_F(RunLoopTest, ABlockTurningTheLoopRunsTheRestOfItsTurnAndFinishedBlocksLetGo) {
    auto request = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = request;
    std::vector<std::string> order;
    bool releasedBeforeTheCommand = false;
    bool answered = false;
    bool waited = false;
    loop.async([request = std::move(request), &order] { order.push_back("answer"); });
    loop.async([&] {
        order.push_back("command");
        releasedBeforeTheCommand = watched.expired();
        waited = loop.runUntil([&] { return answered; }, support::kWaitTimeoutSeconds);
        order.push_back("command done");
    });
    loop.async([&] {
        order.push_back("next answer");
        answered = true;
    });
    loop.runOnce(0);
    EXPECT_TRUE(releasedBeforeTheCommand);
    EXPECT_TRUE(waited);
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "command", "next answer", "command done"}));
}

TEST_F(RunLoopTest, BlocksQueuedByABlockRunOnTheNextTurn) {
    std::vector<std::string> order;
    loop.async([&] {
        order.push_back("first");
        loop.async([&] { order.push_back("queued by first"); });
    });
    loop.async([&] { order.push_back("second"); });
    loop.runOnce(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    loop.runOnce(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(RunLoopTest, WatchedFdCallsItsHandlerUntilUnwatched) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int calls = 0;
    loop.watchFd(fds[0], true, false, [&](int fd, bool readable, bool writable) {
        ++calls;
        EXPECT_TRUE(readable);
        EXPECT_FALSE(writable);
        char byte;
        EXPECT_EQ(::read(fd, &byte, 1), 1);
        loop.unwatchFd(fd); // from inside its own handler
    });
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    EXPECT_TRUE(loop.runUntil([&] { return calls == 1; }, support::kWaitTimeoutSeconds));
    ASSERT_EQ(::write(fds[1], "y", 1), 1);
    loop.runOnce(0.01);
    EXPECT_EQ(calls, 1);
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(RunLoopTest, ResetDropsBlocksTimersAndWatchesAndRunsResetHandlersOnce) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    bool anything = false;
    auto timer = loop.scheduleTimer(1.0, true, [&](Timer&) { anything = true; });
    loop.async([&] { anything = true; });
    loop.watchFd(fds[0], true, false, [&](int, bool, bool) { anything = true; });
    int resets = 0;
    auto handler = loop.addResetHandler([&] { ++resets; });

    loop.reset();
    loop.removeResetHandler(handler);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(loop.usesVirtualClock());
    EXPECT_FALSE(timer->isValid());
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    loop.runOnce(0.01);
    loop.useVirtualClock(kStart);
    loop.advance(5.0);
    EXPECT_FALSE(anything);
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
