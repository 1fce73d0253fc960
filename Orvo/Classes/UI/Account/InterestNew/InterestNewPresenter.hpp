#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class InterestNewViewController;
class InterestNewInteractor;
class InterestNewRouter;

// The state of the screen `InterestNewViewController` and what it asks of its interactor and router.
class InterestNewPresenter
    : public ModulePresenter<InterestNewViewController, InterestNewInteractor, InterestNewRouter> {};

} // namespace orvo
