#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class SuccessViewViewController;

// Navigation away from the screen `SuccessViewViewController`.
class SuccessViewRouter : public ModuleRouter<SuccessViewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<SuccessViewViewController> createModule(std::string type);
};

} // namespace orvo
