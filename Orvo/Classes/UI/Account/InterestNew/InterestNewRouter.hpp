#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class InterestNewViewController;

// Navigation away from the screen `InterestNewViewController`.
class InterestNewRouter : public ModuleRouter<InterestNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<InterestNewViewController> createModule();
};

} // namespace orvo
