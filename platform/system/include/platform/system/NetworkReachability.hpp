#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

/// An IPv4 socket address as the system takes it: length, family, port, address, eight zero bytes.
struct SocketAddressIPv4 {
    std::uint8_t length = 16;
    std::uint8_t family = 2; // AF_INET
    std::uint16_t port = 0;
    std::array<std::uint8_t, 4> address{};
    std::array<std::uint8_t, 8> zero{};
};

/// A reachability reference for one address: a one-shot query of the simulated network's flags.
class NetworkReachability {
public:
    /// None when the system refuses (NetworkConditions::setCreationFails).
    static std::unique_ptr<NetworkReachability> createWithAddress(const SocketAddressIPv4& address);

    /// The current flags, or none when the query fails.
    std::optional<std::uint32_t> flags() const;

    const SocketAddressIPv4& address() const { return address_; }

private:
    explicit NetworkReachability(const SocketAddressIPv4& address) : address_(address) {}
    SocketAddressIPv4 address_;
};

} // namespace platform
