#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class HomeTalentDetailViewController;

// Navigation away from the screen `HomeTalentDetailViewController`.
class HomeTalentDetailRouter : public ModuleRouter<HomeTalentDetailViewController> {};

} // namespace orvo
