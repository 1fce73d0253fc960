/*
 * Holds the process's one simulated network state; setPath turns a path into reachability flags,
 * replacing the earlier ones whole.
 */
#include "platform/system/NetworkConditions.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

NetworkConditions& NetworkConditions::current() {
    static NetworkConditions conditions;
    // Static, so the reset is registered once, on the first call, however often current() runs.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { conditions.reset(); });
    return conditions;
}

void NetworkConditions::setPath(NetworkPath path) {
    switch (path) {
    case NetworkPath::wifi:
        flags_ = ReachabilityFlags::reachable;
        break;
    case NetworkPath::cellular:
        flags_ = ReachabilityFlags::reachable | ReachabilityFlags::isWWAN;
        break;
    case NetworkPath::offline:
        flags_ = 0;
        break;
    }
}

void NetworkConditions::reset() {
    *this = NetworkConditions();
}

} // namespace platform
