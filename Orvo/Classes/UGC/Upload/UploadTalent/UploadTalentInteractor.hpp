#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadTalentPresenter;

// The work of the screen `UploadTalentViewController` that is not shown on it.
class UploadTalentInteractor : public ModuleInteractor<UploadTalentPresenter> {};

} // namespace orvo
