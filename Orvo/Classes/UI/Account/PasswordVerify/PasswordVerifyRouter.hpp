#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class PasswordVerifyViewController;

// Navigation away from the new-password step.
class PasswordVerifyRouter : public ModuleRouter<PasswordVerifyViewController> {
public:
    // Builds the module with the recovery's user name, the accepted code and the dialling code.
    static std::shared_ptr<PasswordVerifyViewController> createModule(std::string username, std::string otp,
                                                                      std::string phoneCode);

    // The success screen for "forget-password", pushed animated.
    void goToSuccess();
};

} // namespace orvo
