#pragma once

#include "Classes/UI/Account/EmailVerify/Model/EmailVerifyEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the password-recovery entry knows: the dial code a phone number gets in front, the
// address last sent for checking (as typed, a phone number without its code) and where the check
// stands (none until sent; on its way, the answer whatever its status, or the failure's text).
struct EmailVerifyState {
    // Without "+"; the picked country's code replaces it.
    std::string phoneCode = "62";
    std::string username;
    std::optional<LoadState<EmailVerifyEntity>> check;
};

} // namespace orvo
