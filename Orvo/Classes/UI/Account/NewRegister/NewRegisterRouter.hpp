#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NewRegisterViewController;

// Navigation away from the screen `NewRegisterViewController`.
class NewRegisterRouter : public ModuleRouter<NewRegisterViewController> {};

} // namespace orvo
