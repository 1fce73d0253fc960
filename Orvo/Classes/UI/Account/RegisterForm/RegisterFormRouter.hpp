#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <string>

namespace orvo {

class RegisterFormViewController;

// Navigation away from the screen `RegisterFormViewController`.
class RegisterFormRouter : public ModuleRouter<RegisterFormViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<RegisterFormViewController>
    createModule(std::string username, std::string password, std::string phoneCode);
};

} // namespace orvo
