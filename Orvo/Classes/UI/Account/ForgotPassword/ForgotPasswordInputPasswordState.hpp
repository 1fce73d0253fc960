#pragma once

#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the recovery's new password stands: none until sent; on its way, the accepted answer
// (whose access token became "token"), or the failure's text.
struct ForgotPasswordInputPasswordState {
    std::optional<LoadState<ForgotPasswordModel>> newPassword;
};

} // namespace orvo
