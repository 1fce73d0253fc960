#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class VerifyViewController;
class VerifyInteractor;
class VerifyRouter;

// The state of the screen `VerifyViewController` and what it asks of its interactor and router.
class VerifyPresenter : public ModulePresenter<VerifyViewController, VerifyInteractor, VerifyRouter> {};

} // namespace orvo
