#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class LiveEventHomeViewController;

// Navigation away from the screen `LiveEventHomeViewController`.
class LiveEventHomeRouter : public ModuleRouter<LiveEventHomeViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<LiveEventHomeViewController> createModule();
};

} // namespace orvo
