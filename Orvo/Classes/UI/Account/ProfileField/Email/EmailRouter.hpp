#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class EmailViewController;

// Navigation away from the screen `EmailViewController`.
class EmailRouter : public ModuleRouter<EmailViewController> {};

} // namespace orvo
