#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace orvo {

class HomeTalentViewController;

// Navigation away from the screen `HomeTalentViewController`.
class HomeTalentRouter : public ModuleRouter<HomeTalentViewController> {
public:
    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo
