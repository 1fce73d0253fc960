/*
 * Answers reachability queries from the simulated network conditions, read again at each call, so
 * a later change shows in objects already created.
 */
#include "platform/system/NetworkReachability.hpp"

#include "platform/system/NetworkConditions.hpp"

namespace platform {

std::unique_ptr<NetworkReachability>
NetworkReachability::createWithAddress(const SocketAddressIPv4& address) {
    if (NetworkConditions::current().creationFails()) {
        return nullptr;
    }
    return std::unique_ptr<NetworkReachability>(new NetworkReachability(address));
}

std::optional<std::uint32_t> NetworkReachability::flags() const {
    const auto& conditions = NetworkConditions::current();
    // No value means the query failed; offline is a successful answer of 0.
    if (conditions.flagsQueryFails()) {
        return std::nullopt;
    }
    return conditions.flags();
}

} // namespace platform
