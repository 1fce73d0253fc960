#pragma once

#include <functional>

namespace faults {

// How many times a crash test kills its writer: ORVO_CRASH_LOOPS, or `fallback` when unset.
int crashLoops(int fallback);

// Kills a writing child process at random moments and checks what it left behind.
//
// Each round forks a child that runs `write(n)` for n = last + 1, last + 2, ... and reports every
// n whose write returned (acknowledged) through a pipe; the parent kills it with SIGKILL after a
// random delay of up to three times `writeSeconds`, reads the last acknowledged n, and calls
// `check(acknowledged)`, which must verify the store and return the number of the newest write it
// holds (acknowledged or acknowledged + 1); the next round goes on from there.
struct CrashLoop {
    std::function<void(int n)> write;           // in the child; must persist write n before returning
    std::function<int(int acknowledged)> check; // in the parent, after the kill
    double writeSeconds = 0.001;                // about how long one write takes
    int rounds = 10;

    // Runs the rounds; stops at the first failed check (a gtest failure inside `check`).
    void run() const;
};

} // namespace faults
