#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EditProfileNewViewController;

// Navigation away from the screen `EditProfileNewViewController`.
class EditProfileNewRouter : public ModuleRouter<EditProfileNewViewController> {};

} // namespace orvo
