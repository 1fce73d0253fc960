#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class UsersTalentViewController;

// Navigation away from the web profile: every push goes onto its screen's navigation controller.
class UsersTalentRouter : public ModuleRouter<UsersTalentViewController> {
public:
    // Builds the module with the usual wiring. Nothing in the app opens the page; the gallery
    // shows it.
    static std::shared_ptr<UsersTalentViewController> createModule();
};

} // namespace orvo
