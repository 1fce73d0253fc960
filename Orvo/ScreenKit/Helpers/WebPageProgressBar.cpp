/*
 * Repeatable setup of a page's load bar and tap: each call places the bar again, while a filled
 * `tap` prevents a second recogniser.
 */
#include "ScreenKit/Helpers/WebPageProgressBar.hpp"

#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <utility>

namespace orvo {

void showWebPageProgressBar(WebLoadProgress& progress, platform::UIView& root, platform::WKWebView* webView,
                            std::shared_ptr<platform::UIGestureRecognizer>& tap,
                            std::function<void()> onTap) {
    constexpr double kProgressHeight = 2;
    const auto& bar = progress.view();
    if (bar->superview() != &root) {
        root.addSubview(bar);
    }
    // A 390-wide root gives a 390 by 2 bar.
    bar->setFrame({0, 0, root.bounds().size.width, kProgressHeight});
    bar->setAutoresizingMask(platform::flexibleWidth);
    root.bringSubviewToFront(bar.get());
    // Without a web view `tap` stays empty, so a later call can still add the recogniser.
    if (tap || !webView) {
        return;
    }
    auto recognizer = std::make_shared<platform::UITapGestureRecognizer>();
    recognizer->addAction([onTap = std::move(onTap)](platform::UIGestureRecognizer&) { onTap(); });
    recognizer->setCancelsTouchesInView(false);
    webView->addGestureRecognizer(recognizer);
    tap = recognizer;
}

} // namespace orvo
