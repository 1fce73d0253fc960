#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class HomeTalentDetailViewController;
class HomeTalentDetailInteractor;
class HomeTalentDetailRouter;

// The state of the screen `HomeTalentDetailViewController` and what it asks of its interactor and router.
class HomeTalentDetailPresenter : public ModulePresenter<HomeTalentDetailViewController,
                                                         HomeTalentDetailInteractor, HomeTalentDetailRouter> {
};

} // namespace orvo
