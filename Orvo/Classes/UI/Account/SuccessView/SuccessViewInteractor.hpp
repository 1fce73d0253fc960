#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class SuccessViewPresenter;

// The work of the screen `SuccessViewViewController` that is not shown on it.
class SuccessViewInteractor : public ModuleInteractor<SuccessViewPresenter> {};

} // namespace orvo
