#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class VideoTalentViewController;
class VideoTalentInteractor;
class VideoTalentRouter;

// The state of the screen `VideoTalentViewController` and what it asks of its interactor and router.
class VideoTalentPresenter
    : public ModulePresenter<VideoTalentViewController, VideoTalentInteractor, VideoTalentRouter> {};

} // namespace orvo
