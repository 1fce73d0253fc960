#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class InterestNewViewController;
struct InterestNewInput;

// Navigation away from the interest picker.
class InterestNewRouter : public ModuleRouter<InterestNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<InterestNewViewController> createModule(InterestNewInput input);

    // Leaves after a save: back to the editor from profile editing, else to the stack's root.
    void leave(bool fromEditProfile);
};

} // namespace orvo
