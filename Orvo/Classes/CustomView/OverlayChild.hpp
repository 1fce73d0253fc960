#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

// Puts `child` over `parent` as an overlay dialog: its view takes `frame` (and keeps its margins to
// the parent's edges as the parent's view changes size) and a black background at alpha 0.6,
// joins the parent's view as a child's view, and fades in over 0.2 s.
void showOverlayChild(platform::UIViewController& parent,
                      const std::shared_ptr<platform::UIViewController>& child,
                      const platform::CGRect& frame);

// Fades the overlay out over `duration` and then takes it off its parent.
void closeOverlayChild(platform::UIViewController& child, double duration);

} // namespace orvo
