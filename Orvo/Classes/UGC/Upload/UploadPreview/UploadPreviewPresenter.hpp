#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadPreviewViewController;
class UploadPreviewInteractor;
class UploadPreviewRouter;

// The state of the screen `UploadPreviewViewController` and what it asks of its interactor and router.
class UploadPreviewPresenter
    : public ModulePresenter<UploadPreviewViewController, UploadPreviewInteractor, UploadPreviewRouter> {};

} // namespace orvo
