#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EmailViewController;
class EmailInteractor;
class EmailRouter;

// The state of the screen `EmailViewController` and what it asks of its interactor and router.
class EmailPresenter : public ModulePresenter<EmailViewController, EmailInteractor, EmailRouter> {};

} // namespace orvo
