#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class RegisterFormViewController;

// Navigation away from the screen `RegisterFormViewController`.
class RegisterFormRouter : public ModuleRouter<RegisterFormViewController> {};

} // namespace orvo
