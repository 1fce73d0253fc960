#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class HomeTalentViewController;
class HomeTalentInteractor;
class HomeTalentRouter;

// The state of the screen `HomeTalentViewController` and what it asks of its interactor and router.
class HomeTalentPresenter
    : public ModulePresenter<HomeTalentViewController, HomeTalentInteractor, HomeTalentRouter> {};

} // namespace orvo
