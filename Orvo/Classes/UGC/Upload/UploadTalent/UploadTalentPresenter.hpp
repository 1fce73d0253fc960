#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/Upload/Model/UploadTalentEntity.hpp"

namespace orvo {

class UploadTalentViewController;
class UploadTalentInteractor;
class UploadTalentRouter;

// The state of the screen `UploadTalentViewController` and what it asks of its interactor and router.
// The screen `UploadTalentViewController` asks nothing of the service: its record stays empty.
class UploadTalentPresenter
    : public ModulePresenter<UploadTalentViewController, UploadTalentInteractor, UploadTalentRouter> {
public:
    UploadTalentEntity entity;
};

} // namespace orvo
