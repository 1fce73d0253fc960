/*
 * Answers the connectivity question from one reading of the system's flags, with every failure to
 * get them counted as offline.
 */
#include "Core/Network/Reachabilitys.hpp"

#include "platform/system/NetworkConditions.hpp"
#include "platform/system/NetworkReachability.hpp"

namespace orvo {

bool Reachabilitys::isConnectedToNetwork() {
    auto reachability = platform::NetworkReachability::createWithAddress(platform::SocketAddressIPv4{});
    if (!reachability) {
        return false;
    }
    auto flags = reachability->flags();
    if (!flags) {
        return false;
    }
    // Reachable alone is not enough: with connectionRequired also set, the answer is false.
    const bool reachable = (*flags & platform::ReachabilityFlags::reachable) != 0;
    const bool needsConnection = (*flags & platform::ReachabilityFlags::connectionRequired) != 0;
    return reachable && !needsConnection;
}

} // namespace orvo
