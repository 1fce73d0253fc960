#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class TalentEditDataProfileViewController;
class TalentEditDataProfileInteractor;
class TalentEditDataProfileRouter;

// The state of the screen `TalentEditDataProfileViewController` and what it asks of its interactor and
// router.
class TalentEditDataProfilePresenter
    : public ModulePresenter<TalentEditDataProfileViewController, TalentEditDataProfileInteractor,
                             TalentEditDataProfileRouter> {};

} // namespace orvo
