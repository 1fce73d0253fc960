#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class VerifyViewController;

// Navigation away from the screen `VerifyViewController`.
class VerifyRouter : public ModuleRouter<VerifyViewController> {};

} // namespace orvo
