#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class VideoTalentViewController;

// Navigation away from the screen `VideoTalentViewController`.
class VideoTalentRouter : public ModuleRouter<VideoTalentViewController> {};

} // namespace orvo
