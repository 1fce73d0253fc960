#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class EmailViewController;
struct VerifyInput;

// Navigation away from the e-mail editor.
class EmailRouter : public ModuleRouter<EmailViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<EmailViewController> createModule();

    // The one-time-code step, pushed animated.
    void goToVerify(VerifyInput input);
};

} // namespace orvo
