#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NPlayerViewController;

// Navigation away from the screen `NPlayerViewController`.
class NPlayerRouter : public ModuleRouter<NPlayerViewController> {};

} // namespace orvo
