#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace orvo {

class HomeTalentViewController;

// Navigation away from the screen `HomeTalentViewController`.
class HomeTalentRouter : public ModuleRouter<HomeTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<HomeTalentViewController> createModule();

    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo
