/*
 * Gives seconds as doubles from two clocks: wall time, which may be adjusted, and a steady one for
 * measuring intervals.
 */
#include "platform/foundation/Clock.hpp"

#include <chrono>

namespace platform {

double RealClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double monotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
