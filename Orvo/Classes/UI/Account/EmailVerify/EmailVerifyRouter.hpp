#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class DidSelectCodeDelegate;
class EmailVerifyViewController;
struct VerifyInput;

// Navigation away from the password-recovery entry.
class EmailVerifyRouter : public ModuleRouter<EmailVerifyViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<EmailVerifyViewController> createModule();

    // The country-code picker, pushed animated; it reports to `delegate`.
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    // The one-time-code step, pushed animated.
    void goToVerify(VerifyInput input);
};

} // namespace orvo
