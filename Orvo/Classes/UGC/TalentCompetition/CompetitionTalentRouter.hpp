#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class CompetitionTalentViewController;

// Navigation away from the screen `CompetitionTalentViewController`.
class CompetitionTalentRouter : public ModuleRouter<CompetitionTalentViewController> {};

} // namespace orvo
