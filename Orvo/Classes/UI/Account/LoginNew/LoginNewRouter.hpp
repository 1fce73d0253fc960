#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class LoginNewViewController;

// Navigation away from the screen `LoginNewViewController`.
class LoginNewRouter : public ModuleRouter<LoginNewViewController> {};

} // namespace orvo
