#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class TalentCommentsViewController;

// Navigation away from the screen `TalentCommentsViewController`.
class TalentCommentsRouter : public ModuleRouter<TalentCommentsViewController> {};

} // namespace orvo
