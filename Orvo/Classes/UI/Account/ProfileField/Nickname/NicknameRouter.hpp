#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class NicknameViewController;

// Navigation away from the screen `NicknameViewController`.
class NicknameRouter : public ModuleRouter<NicknameViewController> {};

} // namespace orvo
