/*
 * Kills a writing child process at a random moment, round after round, and checks what survived.
 * The child reports each finished write through a pipe; the parent waits for its first report,
 * spins, kills it, drains the pipe and hands the last number to check(), whose result is where the
 * next child carries on.
 */
#include "support/CrashLoop.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

namespace faults {

int crashLoops(int fallback) {
    if (const char* configured = std::getenv("ORVO_CRASH_LOOPS")) {
        // Text that is not a number counts as 0 and so gives one loop.
        return std::max(1, std::atoi(configured));
    }
    return fallback;
}

namespace {

[[noreturn]] void runChild(const CrashLoop& loop, int last, int reportFd) {
    // Repeats the last number before any write, so the parent's delay starts only once the child
    // is running.
    if (::write(reportFd, &last, sizeof last) != sizeof last) { // ready
        ::_exit(1);
    }
    for (int n = last + 1;; ++n) {
        loop.write(n);
        // Sent only after the write returned; a kill in between leaves a write done but not
        // acknowledged.
        if (::write(reportFd, &n, sizeof n) != sizeof n) {
            ::_exit(1);
        }
    }
}

void spin(std::chrono::duration<double> delay) {
    for (auto until = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < until;) {
    }
}

} // namespace

void CrashLoop::run() const {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> fraction(0.0, 3.0);
    int last = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            runChild(*this, last, report[1]);
        }
        ::close(report[1]);
        int acknowledged = 0;
        ASSERT_EQ(::read(report[0], &acknowledged, sizeof acknowledged),
                  static_cast<ssize_t>(sizeof acknowledged));
        // With writeSeconds at 0.002 the kill comes 0 to 6 ms after the ready report.
        spin(std::chrono::duration<double>(writeSeconds * fraction(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
        // Ends once the pipe is drained, because the parent closed its own writing end and the
        // child is dead.
        for (int n = 0; ::read(report[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
            acknowledged = n;
        }
        ::close(report[0]);
        const int holds = check(acknowledged);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
            return;
        }
        last = holds;
    }
}

} // namespace faults
