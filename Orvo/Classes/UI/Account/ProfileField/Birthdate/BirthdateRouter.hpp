#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class BirthdateViewController;

// Navigation away from the screen `BirthdateViewController`.
class BirthdateRouter : public ModuleRouter<BirthdateViewController> {};

} // namespace orvo
