#pragma once

#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the e-mail editor knows of its availability check: the address asked about last and
// where its answer stands (none until asked; on its way, the answer of a free address, or the
// text of a taken one or of the failure).
struct EmailState {
    std::string asked;
    std::optional<LoadState<PhoneNumberEntity>> check;
    // True only after the service has answered that the address on screen is free: Verify is
    // usable.
    bool addressAvailable = false;
};

} // namespace orvo
