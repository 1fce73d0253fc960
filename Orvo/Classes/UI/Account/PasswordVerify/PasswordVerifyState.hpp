#pragma once

#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the recovery's new-password step knows: the account and the accepted code it was opened
// with, and where the new password stands (none until sent; on its way, the accepted answer, or
// the failure's text).
struct PasswordVerifyState {
    std::string username;
    std::string otp;
    // Dialling code without "+"; emptied for an e-mail user name at the first valid submit.
    std::string phoneCode = "62";
    std::optional<LoadState<PasswordVerifyEntity>> newPassword;
};

} // namespace orvo
