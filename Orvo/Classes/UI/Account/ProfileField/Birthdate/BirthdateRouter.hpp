#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class BirthdateViewController;

// Navigation away from the screen `BirthdateViewController`.
class BirthdateRouter : public ModuleRouter<BirthdateViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<BirthdateViewController> createModule();
};

} // namespace orvo
