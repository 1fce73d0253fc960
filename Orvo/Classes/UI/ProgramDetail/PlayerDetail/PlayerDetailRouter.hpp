#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PlayerDetailViewController;

// Navigation away from the screen `PlayerDetailViewController`.
class PlayerDetailRouter : public ModuleRouter<PlayerDetailViewController> {};

} // namespace orvo
