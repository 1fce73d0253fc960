#pragma once

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the recovery code step's requests stand: none until sent; on its way, the answer, or the
// failure's text.
struct ForgotPasswordVerifyOtpState {
    // The last code asked for (a refusal with code 23 leaves the screen).
    std::optional<LoadState<GetOtpModel>> code;
    // The check of the typed code; an accepted one moves on to the new password.
    std::optional<LoadState<VerifyOtpModel>> check;
};

} // namespace orvo
