#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class CompetitionTalentViewController;
class CompetitionTalentInteractor;
class CompetitionTalentRouter;

// The state of the screen `CompetitionTalentViewController` and what it asks of its interactor and router.
class CompetitionTalentPresenter
    : public ModulePresenter<CompetitionTalentViewController, CompetitionTalentInteractor,
                             CompetitionTalentRouter> {};

} // namespace orvo
