#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class RegisterFormViewController;
class RegisterFormInteractor;
class RegisterFormRouter;

// The state of the screen `RegisterFormViewController` and what it asks of its interactor and router.
class RegisterFormPresenter
    : public ModulePresenter<RegisterFormViewController, RegisterFormInteractor, RegisterFormRouter> {};

} // namespace orvo
