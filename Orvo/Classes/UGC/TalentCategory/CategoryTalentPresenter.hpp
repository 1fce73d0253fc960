#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class CategoryTalentViewController;
class CategoryTalentInteractor;
class CategoryTalentRouter;

// The state of the screen `CategoryTalentViewController` and what it asks of its interactor and router.
class CategoryTalentPresenter
    : public ModulePresenter<CategoryTalentViewController, CategoryTalentInteractor, CategoryTalentRouter> {};

} // namespace orvo
