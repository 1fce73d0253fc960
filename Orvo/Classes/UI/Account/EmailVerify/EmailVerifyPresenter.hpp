#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EmailVerifyViewController;
class EmailVerifyInteractor;
class EmailVerifyRouter;

// The state of the screen `EmailVerifyViewController` and what it asks of its interactor and router.
class EmailVerifyPresenter
    : public ModulePresenter<EmailVerifyViewController, EmailVerifyInteractor, EmailVerifyRouter> {};

} // namespace orvo
