#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class RegisterFormPresenter;

// The work of the screen `RegisterFormViewController` that is not shown on it.
class RegisterFormInteractor : public ModuleInteractor<RegisterFormPresenter> {};

} // namespace orvo
