#pragma once

// This thread's CPU time, for benchmarks that time their own rounds: on a loaded machine it is
// much steadier than the wall clock.

#include <ctime>

namespace thread_clock {

// This thread's CPU time in seconds (page faults included).
inline double seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The seconds of this thread's CPU time one run of `body` takes.
template <class Body> double secondsOf(Body&& body) {
    const double start = seconds();
    body();
    return seconds() - start;
}

} // namespace thread_clock
