#pragma once

#include <cstdint>

namespace platform {

/// The system's reachability flags (the values the phone OS uses).
namespace ReachabilityFlags {
inline constexpr std::uint32_t transientConnection = 1;
inline constexpr std::uint32_t reachable = 2;
inline constexpr std::uint32_t connectionRequired = 4;
inline constexpr std::uint32_t connectionOnTraffic = 8;
inline constexpr std::uint32_t interventionRequired = 16;
inline constexpr std::uint32_t connectionOnDemand = 32;
inline constexpr std::uint32_t isLocalAddress = 65536;
inline constexpr std::uint32_t isDirect = 131072;
inline constexpr std::uint32_t isWWAN = 262144;
} // namespace ReachabilityFlags

/// How the simulated device is connected.
enum class NetworkPath { wifi, cellular, offline };

/// The simulated device's network, which the reachability stand-ins report. Starts on Wi-Fi.
/// Tests and the simulator shell switch it; reset() returns to the start state.
class NetworkConditions {
public:
    static NetworkConditions& current();

    /// Wi-Fi: reachable. Cellular: reachable over WWAN. Offline: no flags.
    void setPath(NetworkPath path);
    /// Reports exactly these flags (for states the three paths do not cover).
    void setFlags(std::uint32_t flags) { flags_ = flags; }
    std::uint32_t flags() const { return flags_; }

    /// Makes every flags query fail, as the system does when it cannot answer.
    void setFlagsQueryFails(bool fails) { flagsQueryFails_ = fails; }
    bool flagsQueryFails() const { return flagsQueryFails_; }
    /// Makes the system refuse to create reachability references and monitors.
    void setCreationFails(bool fails) { creationFails_ = fails; }
    bool creationFails() const { return creationFails_; }

    void reset();

private:
    NetworkConditions() = default;
    std::uint32_t flags_ = ReachabilityFlags::reachable;
    bool flagsQueryFails_ = false;
    bool creationFails_ = false;
};

} // namespace platform
