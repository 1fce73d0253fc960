#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class MiniRadioPlayerPresenter;

// The work of the screen `MiniRadioPlayerViewController` that is not shown on it.
class MiniRadioPlayerInteractor : public ModuleInteractor<MiniRadioPlayerPresenter> {};

} // namespace orvo
