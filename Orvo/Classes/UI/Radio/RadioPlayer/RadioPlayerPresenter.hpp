#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class RadioPlayerViewController;
class RadioPlayerInteractor;
class RadioPlayerRouter;

// The state of the screen `RadioPlayerViewController` and what it asks of its interactor and router.
class RadioPlayerPresenter
    : public ModulePresenter<RadioPlayerViewController, RadioPlayerInteractor, RadioPlayerRouter> {};

} // namespace orvo
