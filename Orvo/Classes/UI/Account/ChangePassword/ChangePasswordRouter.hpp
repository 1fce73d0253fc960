#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class ChangePasswordViewController;

// Navigation away from the screen `ChangePasswordViewController`.
class ChangePasswordRouter : public ModuleRouter<ChangePasswordViewController> {};

} // namespace orvo
