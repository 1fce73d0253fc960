#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class InterestNewViewController;

// Navigation away from the screen `InterestNewViewController`.
class InterestNewRouter : public ModuleRouter<InterestNewViewController> {};

} // namespace orvo
