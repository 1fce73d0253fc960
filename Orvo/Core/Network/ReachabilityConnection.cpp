/*
 * Forwards the connectivity question to Reachabilitys and keeps no state of its own.
 */
#include "Core/Network/ReachabilityConnection.hpp"

#include "Core/Network/Reachabilitys.hpp"

namespace orvo {

bool ReachabilityConnection::isConnectedToNetwork() {
    return Reachabilitys::isConnectedToNetwork();
}

} // namespace orvo
