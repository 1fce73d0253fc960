#pragma once

#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the sign-up screen knows: the tab chosen, the dial code a phone number gets in front, and
// each tab's availability check (the name it last asked about and where its answer stands: none
// until asked; on its way, the answer, or the failure's text).
struct NewRegisterState {
    // The chosen tab: "email" or "phone".
    std::string tab = "email";
    // Without "+"; the picked country's code replaces it.
    std::string phoneCode = "62";
    std::string askedEmail;
    std::string askedPhone;
    std::optional<LoadState<NewRegisterEntity>> emailCheck;
    std::optional<LoadState<NewRegisterEntity>> phoneCheck;
    // What the fields show: a name not free or not checked yet, a short password, a retype that
    // does not match. The register button follows them.
    bool emailError = true;
    bool phoneError = true;
    bool passwordError = true;
    bool retypeError = true;

    // The chosen tab's name is free and both passwords pass.
    bool registerEnabled() const {
        return !(tab == "phone" ? phoneError : emailError) && !passwordError && !retypeError;
    }
};

} // namespace orvo
