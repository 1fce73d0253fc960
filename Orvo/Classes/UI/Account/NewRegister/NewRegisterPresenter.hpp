#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NewRegisterViewController;
class NewRegisterInteractor;
class NewRegisterRouter;

// The state of the screen `NewRegisterViewController` and what it asks of its interactor and router.
class NewRegisterPresenter
    : public ModulePresenter<NewRegisterViewController, NewRegisterInteractor, NewRegisterRouter> {};

} // namespace orvo
