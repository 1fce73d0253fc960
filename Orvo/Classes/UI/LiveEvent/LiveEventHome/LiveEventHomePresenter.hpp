#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class LiveEventHomeViewController;
class LiveEventHomeInteractor;
class LiveEventHomeRouter;

// The state of the screen `LiveEventHomeViewController` and what it asks of its interactor and router.
class LiveEventHomePresenter
    : public ModulePresenter<LiveEventHomeViewController, LiveEventHomeInteractor, LiveEventHomeRouter> {};

} // namespace orvo
