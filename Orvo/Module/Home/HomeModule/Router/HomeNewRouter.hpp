/*
 * Gives the home screen's router its type, tied to its view controller, along with a controller
 * reference and a `HomeApi` network manager.
 */
#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class HomeNewViewController;

// Navigation away from the screen `HomeNewViewController`.
class HomeNewRouter : public ModuleRouter<HomeNewViewController> {
public:
    // Shared ownership: a controller stored here lives at least as long as the router keeps it.
    std::shared_ptr<platform::UIViewController> vc;
    NetworkManager<HomeApi> provider;
};

} // namespace orvo
