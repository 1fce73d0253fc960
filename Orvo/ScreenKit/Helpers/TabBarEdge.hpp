#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

// The bottom of what `screen` shows, in its view's coordinates: the top of the enclosing tab bar
// when the bar shows over the view, else the view's own bottom. Views a person must reach end
// above it (the platform lays a tab's screens out under the bar).
double bottomAboveTabBar(platform::UIViewController& screen);

} // namespace orvo
