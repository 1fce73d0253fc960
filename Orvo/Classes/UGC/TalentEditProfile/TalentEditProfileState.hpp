#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// What the short-video profile edit form shows of its one request, the sign-out: none until asked;
// on its way, done, or the refusal's text.
struct TalentEditProfileState {
    std::optional<LoadState<bool>> signOut;
};

} // namespace orvo
