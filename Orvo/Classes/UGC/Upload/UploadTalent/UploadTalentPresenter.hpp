#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadTalentViewController;
class UploadTalentInteractor;
class UploadTalentRouter;

// The state of the screen `UploadTalentViewController` and what it asks of its interactor and router.
class UploadTalentPresenter
    : public ModulePresenter<UploadTalentViewController, UploadTalentInteractor, UploadTalentRouter> {};

} // namespace orvo
