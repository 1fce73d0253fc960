#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class FullNameViewController;

// Navigation away from the screen `FullNameViewController`.
class FullNameRouter : public ModuleRouter<FullNameViewController> {};

} // namespace orvo
