#pragma once

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the new number's code step stands: none until sent; on its way, the answer, or the
// failure's text.
struct OtpEditProfileState {
    // The last code asked for.
    std::optional<LoadState<GetOtpModel>> code;
    // The check of the typed code, which saves the new number.
    std::optional<LoadState<VerifyOtpModel>> check;
};

} // namespace orvo
