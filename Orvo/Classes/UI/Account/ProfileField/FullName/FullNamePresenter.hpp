#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class FullNameViewController;
class FullNameInteractor;
class FullNameRouter;

// The state of the screen `FullNameViewController` and what it asks of its interactor and router.
class FullNamePresenter : public ModulePresenter<FullNameViewController, FullNameInteractor, FullNameRouter> {
};

} // namespace orvo
