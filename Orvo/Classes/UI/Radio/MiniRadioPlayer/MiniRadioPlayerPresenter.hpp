#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class MiniRadioPlayerViewController;
class MiniRadioPlayerInteractor;
class MiniRadioPlayerRouter;

// The state of the screen `MiniRadioPlayerViewController` and what it asks of its interactor and router.
class MiniRadioPlayerPresenter : public ModulePresenter<MiniRadioPlayerViewController,
                                                        MiniRadioPlayerInteractor, MiniRadioPlayerRouter> {};

} // namespace orvo
