#pragma once

#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the sign-in screen knows: the dial code a phone number gets in front, and where each of
// its requests stands (none until sent; on its way, the accepted answer, or the failure's text).
struct LoginNewState {
    // Without "+"; the picked country's code replaces it.
    std::string phoneCode = "62";
    // The sign-in: a refusal keeps the service's messageServer (empty without a status block).
    std::optional<LoadState<LoginNewEntity>> signIn;
    // The news pages' token (empty when the answer carries none).
    std::optional<LoadState<std::string>> newsToken;
    // The profile that signs the app in; a refusal keeps its messageServer.
    std::optional<LoadState<ProfileModel>> profile;
};

} // namespace orvo
