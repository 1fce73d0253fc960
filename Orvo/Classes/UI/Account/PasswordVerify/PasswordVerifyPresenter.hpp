#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PasswordVerifyViewController;
class PasswordVerifyInteractor;
class PasswordVerifyRouter;

// The state of the screen `PasswordVerifyViewController` and what it asks of its interactor and router.
class PasswordVerifyPresenter
    : public ModulePresenter<PasswordVerifyViewController, PasswordVerifyInteractor, PasswordVerifyRouter> {};

} // namespace orvo
