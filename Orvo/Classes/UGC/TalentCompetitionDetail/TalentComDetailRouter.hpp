#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class TalentComDetailViewController;

// Navigation away from the screen `TalentComDetailViewController`.
class TalentComDetailRouter : public ModuleRouter<TalentComDetailViewController> {};

} // namespace orvo
