#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class TalentEditDataProfileViewController;

// Navigation away from the screen `TalentEditDataProfileViewController`.
class TalentEditDataProfileRouter : public ModuleRouter<TalentEditDataProfileViewController> {};

} // namespace orvo
