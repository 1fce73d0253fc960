#pragma once

#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// How profile editing's requests went last: on their way, the answer, or the failure's text.
struct EditProfileNewState {
    // The signed-in profile, as the service last gave it.
    std::optional<LoadState<ProfileModel>> profile;
    // The new photo's upload: its address (empty when the answer carries none).
    std::optional<LoadState<std::string>> avatar;
    // The sign-out.
    std::optional<LoadState<bool>> signOut;
};

} // namespace orvo
