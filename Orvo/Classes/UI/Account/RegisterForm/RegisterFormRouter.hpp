#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

struct VerifyInput;

class RegisterFormViewController;

// Navigation away from the registration form.
class RegisterFormRouter : public ModuleRouter<RegisterFormViewController> {
public:
    // Builds the module with the sign-up screen's name, password and dialling code.
    static std::shared_ptr<RegisterFormViewController>
    createModule(std::string username, std::string password, std::string phoneCode);

    // The one-time-code step, pushed animated.
    void goToVerify(VerifyInput input);
};

} // namespace orvo
