#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

struct VideoTalentInput;

class VideoTalentViewController;

// Navigation away from the screen `VideoTalentViewController`.
class VideoTalentRouter : public ModuleRouter<VideoTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<VideoTalentViewController> createModule(VideoTalentInput input);
};

} // namespace orvo
