#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class MiniRadioPlayerViewController;

// Navigation away from the screen `MiniRadioPlayerViewController`.
class MiniRadioPlayerRouter : public ModuleRouter<MiniRadioPlayerViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<MiniRadioPlayerViewController> createModule();
};

} // namespace orvo
