#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class UploadTalentViewController;

// Navigation away from the screen `UploadTalentViewController`.
class UploadTalentRouter : public ModuleRouter<UploadTalentViewController> {};

} // namespace orvo
