#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class LoginNewViewController;

// Navigation away from the sign-in screen: every change is an animated push on the screen's
// navigation controller; nothing happens without one.
class LoginNewRouter : public ModuleRouter<LoginNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<LoginNewViewController> createModule();

    void goToRegister();
    void goToForgotPassword();
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    void openWebPage(const std::string& title, const std::string& address);
};

} // namespace orvo
