#pragma once

#include "platform/system/TelephonyConditions.hpp"

#include <optional>
#include <string>

namespace platform {

/// What the telephony service tells about the SIM and the radio, read afresh on every call.
class TelephonyNetworkInfo {
public:
    /// The single SIM's provider; none without a SIM.
    std::optional<Carrier> subscriberCellularProvider() const {
        return TelephonyConditions::current().carrier();
    }
    /// The radio technology in use; none without a cellular connection.
    std::optional<std::string> currentRadioAccessTechnology() const {
        return TelephonyConditions::current().radioAccessTechnology();
    }
};

} // namespace platform
