#pragma once

#include "ScreenKit/Helpers/WebLoadProgress.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/web/WKWebView.hpp"

#include <functional>
#include <memory>

namespace orvo {

// Places `progress`'s bar at the top of `root` (2 points high, full width, over the page; it shows
// while a load runs) and, the first time, puts a tap recogniser on `webView` that runs `onTap`
// without holding the touches; `tap` keeps it.
void showWebPageProgressBar(WebLoadProgress& progress, platform::UIView& root, platform::WKWebView* webView,
                            std::shared_ptr<platform::UIGestureRecognizer>& tap, std::function<void()> onTap);

} // namespace orvo
