#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NicknameViewController;
class NicknameInteractor;
class NicknameRouter;

// The state of the screen `NicknameViewController` and what it asks of its interactor and router.
class NicknamePresenter : public ModulePresenter<NicknameViewController, NicknameInteractor, NicknameRouter> {
};

} // namespace orvo
