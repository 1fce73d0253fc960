#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class BirthdateViewController;
class BirthdateInteractor;
class BirthdateRouter;

// The state of the screen `BirthdateViewController` and what it asks of its interactor and router.
class BirthdatePresenter
    : public ModulePresenter<BirthdateViewController, BirthdateInteractor, BirthdateRouter> {};

} // namespace orvo
