#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What a single-field editor knows of its save: none until sent; on its way, the service's
// messageClient once it took the value, or the failure's text.
struct ProfileFieldState {
    std::optional<LoadState<std::string>> save;
};

} // namespace orvo
