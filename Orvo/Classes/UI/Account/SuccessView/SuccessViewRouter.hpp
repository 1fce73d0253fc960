#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class SuccessViewViewController;

// Navigation away from the screen `SuccessViewViewController`.
class SuccessViewRouter : public ModuleRouter<SuccessViewViewController> {};

} // namespace orvo
