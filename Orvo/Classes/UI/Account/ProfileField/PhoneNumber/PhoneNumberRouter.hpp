#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class DidSelectCodeDelegate;
class PhoneNumberViewController;
struct VerifyInput;

// Navigation away from the phone-number editor.
class PhoneNumberRouter : public ModuleRouter<PhoneNumberViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<PhoneNumberViewController> createModule();

    // The country-code picker, pushed animated; it reports to `delegate`.
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    // The one-time-code step, pushed animated.
    void goToVerify(VerifyInput input);
};

} // namespace orvo
