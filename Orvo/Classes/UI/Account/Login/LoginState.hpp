#pragma once

#include "Core/Network/Models/LoginModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/ResendVerifyEmailModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// Where the older sign-in and sign-up requests stand: none until sent; on its way, the answer,
// or the failure's text.
struct LoginState {
    // The visitor token's answer, whatever its status.
    std::optional<LoadState<VisitorModel>> visitor;
    // The sign-in: a refusal (an account not verified yet included) keeps its messageClient, empty
    // without a status block.
    std::optional<LoadState<LoginNewEntity>> signIn;
    std::optional<LoadState<ProfileModel>> profile;
    // Whether the e-mail address or phone number may sign up.
    std::optional<LoadState<LoginModel>> emailPhoneCheck;
    // The news pages' token (empty when the answer carries none).
    std::optional<LoadState<std::string>> newsToken;
    // The new confirmation e-mail: a refusal keeps its messageClient.
    std::optional<LoadState<ResendVerifyEmailModel>> verifyEmail;
};

} // namespace orvo
