#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EmailVerifyViewController;

// Navigation away from the screen `EmailVerifyViewController`.
class EmailVerifyRouter : public ModuleRouter<EmailVerifyViewController> {};

} // namespace orvo
