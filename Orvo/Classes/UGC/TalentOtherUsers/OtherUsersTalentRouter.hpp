#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class OtherUsersTalentViewController;

// Navigation away from the screen `OtherUsersTalentViewController`.
class OtherUsersTalentRouter : public ModuleRouter<OtherUsersTalentViewController> {};

} // namespace orvo
