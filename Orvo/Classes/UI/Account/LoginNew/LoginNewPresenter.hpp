#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class LoginNewViewController;
class LoginNewInteractor;
class LoginNewRouter;

// The state of the screen `LoginNewViewController` and what it asks of its interactor and router.
class LoginNewPresenter : public ModulePresenter<LoginNewViewController, LoginNewInteractor, LoginNewRouter> {
};

} // namespace orvo
