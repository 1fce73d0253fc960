#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class CategoryTalentViewController;

// Navigation away from the screen `CategoryTalentViewController`.
class CategoryTalentRouter : public ModuleRouter<CategoryTalentViewController> {};

} // namespace orvo
