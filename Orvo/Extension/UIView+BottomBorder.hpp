#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

// Draws a line of `colour`, `thickness` points high, along the bottom of `view` as it is now
// framed (a plain sublayer), and makes the view clip to its bounds.
void addBottomBorder(platform::UIView& view, platform::UIColor colour, double thickness);

} // namespace orvo
