#pragma once

#include <optional>
#include <string>

namespace orvo {

// The one text by which the app identifies the device to the service and the measurement
// services. Made on first use (concurrent first uses wait for one computation) and never made
// again while the process runs: a change of the tracking permission, of the stored "idfaKey" or
// of the vendor identifier shows from the next launch. It is sent where the service asks for it
// and masked in every log line.
const std::string& currentDeviceId();

// The same value, under the name the analytics code uses.
inline const std::string& deviceIdentifier() {
    return currentDeviceId();
}

// The rule currentDeviceId() applies, from its inputs: with tracking allowed, the stored
// advertising identifier, else the system's current one; without, the vendor identifier, else a
// fresh random UUID.
std::string makeDeviceIdentifier(bool trackingEnabled, const std::optional<std::string>& storedAdvertisingId,
                                 const std::string& advertisingIdentifier,
                                 const std::optional<std::string>& vendorIdentifier);

} // namespace orvo
