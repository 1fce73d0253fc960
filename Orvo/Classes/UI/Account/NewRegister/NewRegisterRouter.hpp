#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class NewRegisterViewController;

// Navigation away from the sign-up screen: animated pushes on its navigation controller.
class NewRegisterRouter : public ModuleRouter<NewRegisterViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back.
    static std::shared_ptr<NewRegisterViewController> createModule();

    void goToRegisterForm(const std::string& username, const std::string& password,
                          const std::string& phoneCode);
    void goToCountryCode(DidSelectCodeDelegate* delegate);
};

} // namespace orvo
