#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class GenderViewController;
class GenderInteractor;
class GenderRouter;

// The state of the screen `GenderViewController` and what it asks of its interactor and router.
class GenderPresenter : public ModulePresenter<GenderViewController, GenderInteractor, GenderRouter> {};

} // namespace orvo
