/*
 * Finds controllers by walking down from a given one or from the application's window. Both
 * lookups can return null, so callers must check.
 */
#include "App/Routing/ViewControllerLookup.hpp"

#include "App/AppDelegate.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

// Recurses until no rule applies. Containers are tested before presentation, so what a controller
// presents is followed only when it is neither a navigation controller nor a tab bar with a
// selection. A navigation controller with nothing visible gives null.
platform::UIViewController* topViewController(platform::UIViewController* controller) {
    if (auto* navigation = dynamic_cast<platform::UINavigationController*>(controller)) {
        return topViewController(navigation->visibleViewController());
    }
    if (auto* tabs = dynamic_cast<platform::UITabBarController*>(controller);
        tabs && tabs->selectedViewController()) {
        return topViewController(tabs->selectedViewController());
    }
    if (controller != nullptr && controller->presentedViewController()) {
        return topViewController(controller->presentedViewController().get());
    }
    return controller;
}

TabBarViewController* rootTabBarController() {
    auto* delegate = AppDelegate::current();
    if (delegate == nullptr || !delegate->window) {
        return nullptr;
    }
    return dynamic_cast<TabBarViewController*>(delegate->window->rootViewController().get());
}

} // namespace orvo
