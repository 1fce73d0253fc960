#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class EditProfileNewViewController;

// Navigation away from the screen `EditProfileNewViewController`.
class EditProfileNewRouter : public ModuleRouter<EditProfileNewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<EditProfileNewViewController> createModule();
};

} // namespace orvo
