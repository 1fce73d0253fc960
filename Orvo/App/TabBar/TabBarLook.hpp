#pragma once

namespace platform {
class UITabBar;
}

namespace orvo {

// The look both tab bars of the app share: a black, opaque bar, white tint (the selected tab's
// template image and title), and every tab item's title grey "8f8f8f", white when selected.
void applyTabBarLook(platform::UITabBar& tabBar);

} // namespace orvo
