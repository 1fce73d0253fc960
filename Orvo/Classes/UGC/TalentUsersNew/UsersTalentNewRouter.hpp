#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UsersTalentNewViewController;

// Navigation away from the screen `UsersTalentNewViewController`.
class UsersTalentNewRouter : public ModuleRouter<UsersTalentNewViewController> {};

} // namespace orvo
