#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadPreviewPresenter;

// The work of the screen `UploadPreviewViewController` that is not shown on it.
class UploadPreviewInteractor : public ModuleInteractor<UploadPreviewPresenter> {};

} // namespace orvo
