#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class FullNameViewController;

// Navigation away from the screen `FullNameViewController`.
class FullNameRouter : public ModuleRouter<FullNameViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<FullNameViewController> createModule();
};

} // namespace orvo
