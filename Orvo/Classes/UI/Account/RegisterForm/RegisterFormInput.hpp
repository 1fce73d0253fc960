#pragma once

#include <string>

namespace orvo {

// What the registration form is opened with: the sign-up screen's name (e-mail address or
// national number), password and dialling code.
struct RegisterFormInput {
    std::string username;
    std::string password;
    std::string phoneCode = "62";
};

} // namespace orvo
