#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormInput.hpp"

#include <utility>

namespace orvo {

class RegisterFormViewController;
class RegisterFormInteractor;
class RegisterFormRouter;

// Carries the form's router; the form sends no request of its own.
class RegisterFormPresenter
    : public ModulePresenter<RegisterFormViewController, RegisterFormInteractor, RegisterFormRouter> {
public:
    // The sign-up screen's values the form is opened with; called by the factory.
    void open(RegisterFormInput input) { opened_ = std::move(input); }
    const RegisterFormInput& opened() const { return opened_; }

private:
    RegisterFormInput opened_;
};

} // namespace orvo
