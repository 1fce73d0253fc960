#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NPlayerViewController;
class NPlayerInteractor;
class NPlayerRouter;

// The state of the screen `NPlayerViewController` and what it asks of its interactor and router.
class NPlayerPresenter : public ModulePresenter<NPlayerViewController, NPlayerInteractor, NPlayerRouter> {};

} // namespace orvo
