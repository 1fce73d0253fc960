#pragma once

#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the change-password screen knows: the signed-in account it was opened for, and where the
// current-password check stands (none until sent; on its way, the accepted answer, or the
// failure's text).
struct ChangePasswordState {
    // The account's address for the code: the stored phone number, else the stored e-mail.
    std::string username;
    // The stored display name, carried with the password check.
    std::string nickname;
    std::optional<LoadState<ChangePasswordEntity>> check;
};

} // namespace orvo
