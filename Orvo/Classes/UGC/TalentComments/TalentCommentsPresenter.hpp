#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class TalentCommentsViewController;
class TalentCommentsInteractor;
class TalentCommentsRouter;

// The state of the screen `TalentCommentsViewController` and what it asks of its interactor and router.
class TalentCommentsPresenter
    : public ModulePresenter<TalentCommentsViewController, TalentCommentsInteractor, TalentCommentsRouter> {};

} // namespace orvo
