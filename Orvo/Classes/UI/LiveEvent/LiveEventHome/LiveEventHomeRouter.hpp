#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class LiveEventHomeViewController;

// Navigation away from the screen `LiveEventHomeViewController`.
class LiveEventHomeRouter : public ModuleRouter<LiveEventHomeViewController> {};

} // namespace orvo
