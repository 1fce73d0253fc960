/*
 * Works out the current connection technology and its display text. currentNetworkTechnology reads
 * the reachability flags, decides between no connection, Wi-Fi and cellular, and hands the
 * cellular case to cellularNetworkTechnology, which sorts the radio name into a generation. A
 * failed monitor gives unknown, whereas missing flags give no connection.
 */
#include "Analytics/ConvivaManager.hpp"

#include "platform/system/NetworkConditions.hpp"
#include "platform/system/Reachability.hpp"
#include "platform/system/TelephonyNetworkInfo.hpp"

#include <set>
#include <string_view>

namespace orvo {

namespace {

namespace rat = platform::RadioAccessTechnology;
namespace flag = platform::ReachabilityFlags;

// Radio names that count as 2G; the set below does the same for 3G, and LTE is compared directly.
const std::set<std::string_view> secondGeneration{rat::gprs, rat::edge, rat::cdma1x};
const std::set<std::string_view> thirdGeneration{
    rat::wcdma, rat::hsdpa, rat::hsupa, rat::cdmaEVDORev0, rat::cdmaEVDORevA, rat::cdmaEVDORevB, rat::eHRPD};

bool has(std::uint32_t flags, std::uint32_t bit) {
    return (flags & bit) != 0;
}

} // namespace

std::string ConvivaManager::networkTechnologyDescription(const NetworkTechnology& technology) {
    switch (technology.kind) {
    case NetworkTechnology::Kind::unknown:
        return "Unknown";
    case NetworkTechnology::Kind::noConnection:
        return "No Connection";
    case NetworkTechnology::Kind::wifi:
        return "WiFi";
    case NetworkTechnology::Kind::twoG:
        return "2G";
    case NetworkTechnology::Kind::threeG:
        return "3G";
    case NetworkTechnology::Kind::fourG:
        return "4G";
    case NetworkTechnology::Kind::other:
        return "Unknown Technology: \"" + technology.name + "\"";
    }
    return "Unknown";
}

NetworkTechnology ConvivaManager::currentNetworkTechnology() {
    std::unique_ptr<platform::Reachability> monitor = platform::Reachability::make();
    if (!monitor || !monitor->startNotifier()) {
        return NetworkTechnology::unknown();
    }
    std::optional<std::uint32_t> flags = monitor->flags();
    // Flags the monitor already holds are preferred; a direct read is the fallback.
    if (!flags) {
        flags = monitor->readFlags();
    }
    if (!flags || !has(*flags, flag::reachable)) {
        return NetworkTechnology::noConnection();
    }
    // Tested before Wi-Fi, since Wi-Fi is what remains for a reachable network that is not
    // cellular.
    if (has(*flags, flag::isWWAN)) {
        return monitor->allowsCellularConnection ? cellularNetworkTechnology()
                                                 : NetworkTechnology::noConnection();
    }
    // True when the connection must first be set up and cannot come up by itself.
    // connectionRequired alone gives no connection; with connectionOnDemand added it gives Wi-Fi,
    // unless interventionRequired is set too.
    const bool setUpFirst =
        has(*flags, flag::connectionRequired) &&
        (has(*flags, flag::interventionRequired) ||
         !(has(*flags, flag::connectionOnTraffic) || has(*flags, flag::connectionOnDemand)));
    return setUpFirst ? NetworkTechnology::noConnection() : NetworkTechnology::wifi();
}

NetworkTechnology ConvivaManager::cellularNetworkTechnology() {
    std::optional<std::string> radio = platform::TelephonyNetworkInfo().currentRadioAccessTechnology();
    if (!radio) {
        return NetworkTechnology::unknown();
    }
    if (secondGeneration.count(*radio) > 0) {
        return NetworkTechnology::twoG();
    }
    if (thirdGeneration.count(*radio) > 0) {
        return NetworkTechnology::threeG();
    }
    if (*radio == rat::lte) {
        return NetworkTechnology::fourG();
    }
    // A radio name outside both sets and LTE is kept, so the description can quote it.
    return NetworkTechnology::other(*radio);
}

} // namespace orvo
