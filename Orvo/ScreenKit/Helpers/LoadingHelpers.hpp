#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

// The full-screen loading overlay (a red spinner, tag 88, over white at alpha 0.66); the screen
// takes no touches while it shows. Off removes it and lets touches through again.
void showLoading(platform::UIViewController& screen, bool show);

// The loading indicator (tag 88): over the whole screen on dark grey, or as a 44-point strip
// under the top. Off fades it out over 1 s and leaves it in the view.
void showLoadingIndicator(platform::UIViewController& screen, bool show, bool fullScreen);

} // namespace orvo
