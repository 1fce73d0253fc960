#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class GenderViewController;

// Navigation away from the screen `GenderViewController`.
class GenderRouter : public ModuleRouter<GenderViewController> {};

} // namespace orvo
