#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace platform {
class UIViewController;
}

namespace orvo {

struct VideoTalentInput;

class VideoTalentViewController;

// Navigation away from the screen `VideoTalentViewController`.
class VideoTalentRouter : public ModuleRouter<VideoTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<VideoTalentViewController> createModule(VideoTalentInput input);
    // Builds the feed and pushes it, animated and hiding the bottom bar, on the navigation
    // controller of `from`; nothing when `from` or its navigation controller is gone.
    static void pushFeed(platform::UIViewController* from, VideoTalentInput input);
};

} // namespace orvo
