#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// What the short-video settings show of their one request, the sign-out: none until asked; on its
// way, done, or the refusal's text.
struct TalentSettingsState {
    std::optional<LoadState<bool>> signOut;
};

} // namespace orvo
