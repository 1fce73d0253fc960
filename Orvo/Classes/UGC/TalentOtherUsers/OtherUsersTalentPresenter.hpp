#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class OtherUsersTalentViewController;
class OtherUsersTalentInteractor;
class OtherUsersTalentRouter;

// The state of the screen `OtherUsersTalentViewController` and what it asks of its interactor and router.
class OtherUsersTalentPresenter : public ModulePresenter<OtherUsersTalentViewController,
                                                         OtherUsersTalentInteractor, OtherUsersTalentRouter> {
};

} // namespace orvo
