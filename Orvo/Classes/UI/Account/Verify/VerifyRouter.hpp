#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

struct VerifyInput;

class VerifyViewController;

// Navigation away from the screen `VerifyViewController`.
class VerifyRouter : public ModuleRouter<VerifyViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<VerifyViewController> createModule(VerifyInput input);
};

} // namespace orvo
