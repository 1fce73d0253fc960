#pragma once

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the new number's code step was opened with, and where it stands: none until sent; on its
// way, the answer, or the failure's text.
struct OtpEditProfileState {
    // The new number with its calling code, as the code goes to it.
    std::string phone;
    // Opened from the profile editor: a checked code goes back to it, else to the stack's root.
    bool isFromProfile = false;
    // The last code asked for.
    std::optional<LoadState<GetOtpModel>> code;
    // The check of the typed code, which saves the new number.
    std::optional<LoadState<VerifyOtpModel>> check;
};

} // namespace orvo
