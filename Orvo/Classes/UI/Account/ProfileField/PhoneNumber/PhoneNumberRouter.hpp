#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class PhoneNumberViewController;

// Navigation away from the screen `PhoneNumberViewController`.
class PhoneNumberRouter : public ModuleRouter<PhoneNumberViewController> {};

} // namespace orvo
