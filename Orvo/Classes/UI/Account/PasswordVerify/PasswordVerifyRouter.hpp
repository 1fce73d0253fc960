#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PasswordVerifyViewController;

// Navigation away from the screen `PasswordVerifyViewController`.
class PasswordVerifyRouter : public ModuleRouter<PasswordVerifyViewController> {};

} // namespace orvo
