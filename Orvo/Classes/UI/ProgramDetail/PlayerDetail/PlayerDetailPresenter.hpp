#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PlayerDetailViewController;
class PlayerDetailInteractor;
class PlayerDetailRouter;

// The state of the screen `PlayerDetailViewController` and what it asks of its interactor and router.
class PlayerDetailPresenter
    : public ModulePresenter<PlayerDetailViewController, PlayerDetailInteractor, PlayerDetailRouter> {};

} // namespace orvo
