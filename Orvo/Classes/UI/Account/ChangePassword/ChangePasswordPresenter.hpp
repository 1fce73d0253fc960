#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class ChangePasswordViewController;
class ChangePasswordInteractor;
class ChangePasswordRouter;

// The state of the screen `ChangePasswordViewController` and what it asks of its interactor and router.
class ChangePasswordPresenter
    : public ModulePresenter<ChangePasswordViewController, ChangePasswordInteractor, ChangePasswordRouter> {};

} // namespace orvo
