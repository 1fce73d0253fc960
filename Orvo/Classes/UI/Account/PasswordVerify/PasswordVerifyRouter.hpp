#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class PasswordVerifyViewController;

// Navigation away from the screen `PasswordVerifyViewController`.
class PasswordVerifyRouter : public ModuleRouter<PasswordVerifyViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<PasswordVerifyViewController> createModule(std::string username, std::string otp,
                                                                      std::string phoneCode);
};

} // namespace orvo
