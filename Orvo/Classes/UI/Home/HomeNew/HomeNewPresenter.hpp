#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class HomeNewViewController;
class HomeNewInteractor;
class HomeNewRouter;

// The state of the screen `HomeNewViewController` and what it asks of its interactor and router.
class HomeNewPresenter : public ModulePresenter<HomeNewViewController, HomeNewInteractor, HomeNewRouter> {};

} // namespace orvo
