#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UsersTalentNewViewController;
class UsersTalentNewInteractor;
class UsersTalentNewRouter;

// The state of the screen `UsersTalentNewViewController` and what it asks of its interactor and router.
class UsersTalentNewPresenter
    : public ModulePresenter<UsersTalentNewViewController, UsersTalentNewInteractor, UsersTalentNewRouter> {};

} // namespace orvo
