#pragma once

#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the recovery's first step stands: none until sent; the request for a recovery code on
// its way, the accepted answer, or the failure's text.
struct ForgotPasswordInputEmailState {
    std::optional<LoadState<ForgotPasswordModel>> recovery;
};

} // namespace orvo
