#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class SearchTalentNewViewController;

// Navigation away from the screen `SearchTalentNewViewController`.
class SearchTalentNewRouter : public ModuleRouter<SearchTalentNewViewController> {};

} // namespace orvo
