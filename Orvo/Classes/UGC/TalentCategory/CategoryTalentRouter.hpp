#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class CategoryTalentViewController;

// Navigation away from the screen `CategoryTalentViewController`.
class CategoryTalentRouter : public ModuleRouter<CategoryTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<CategoryTalentViewController> createModule();
};

} // namespace orvo
