#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class MiniRadioPlayerViewController;

// Navigation away from the screen `MiniRadioPlayerViewController`.
class MiniRadioPlayerRouter : public ModuleRouter<MiniRadioPlayerViewController> {};

} // namespace orvo
