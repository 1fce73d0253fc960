#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

class TabBarViewController;

// The controller a person sees on top of `controller`: through the visible controller of a
// navigation stack, the selected tab of a tab bar and what is presented; nullptr for nullptr.
platform::UIViewController* topViewController(platform::UIViewController* controller);

// The video pillar's tab bar when it is the root of the application's window, else nullptr.
TabBarViewController* rootTabBarController();

} // namespace orvo
