#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class RadioPlayerViewController;

// Navigation away from the screen `RadioPlayerViewController`.
class RadioPlayerRouter : public ModuleRouter<RadioPlayerViewController> {};

} // namespace orvo
