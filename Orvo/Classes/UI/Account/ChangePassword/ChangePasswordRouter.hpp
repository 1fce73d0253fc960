#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class ChangePasswordViewController;
struct VerifyInput;

// Navigation away from the change-password screen.
class ChangePasswordRouter : public ModuleRouter<ChangePasswordViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<ChangePasswordViewController> createModule();

    // The one-time-code step, pushed animated.
    void goToVerify(VerifyInput input);
};

} // namespace orvo
