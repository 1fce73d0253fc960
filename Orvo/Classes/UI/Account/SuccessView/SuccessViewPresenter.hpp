#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class SuccessViewViewController;
class SuccessViewInteractor;
class SuccessViewRouter;

// The state of the screen `SuccessViewViewController` and what it asks of its interactor and router.
class SuccessViewPresenter
    : public ModulePresenter<SuccessViewViewController, SuccessViewInteractor, SuccessViewRouter> {};

} // namespace orvo
