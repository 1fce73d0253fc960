/*
 * Strips the double-tap recognisers from the direct subviews of a web view's scroll view; deeper
 * views and other recognisers are left alone.
 */
#include "ScreenKit/Helpers/UnzoomableWebPage.hpp"

#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <vector>

namespace orvo {

void UnzoomableWebPage::removeDoubleTapZoom(platform::WKWebView& webView) {
    for (const auto& subview : webView.scrollView()->subviews()) {
        // Matches are gathered first and removed afterwards, so the recogniser list does not
        // change while the loop walks it.
        std::vector<const platform::UIGestureRecognizer*> doubleTaps;
        for (const auto& recognizer : subview->gestureRecognizers()) {
            const auto* tap = dynamic_cast<const platform::UITapGestureRecognizer*>(recognizer.get());
            if (tap != nullptr && tap->numberOfTapsRequired == 2 && tap->numberOfTouchesRequired == 1) {
                doubleTaps.push_back(tap);
            }
        }
        for (const auto* tap : doubleTaps) {
            subview->removeGestureRecognizer(tap);
        }
    }
}

} // namespace orvo
