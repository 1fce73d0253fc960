#pragma once

#include "ScreenKit/Helpers/UnzoomableScrollView.hpp"
#include "platform/web/WKWebView.hpp"

namespace orvo {

// A web page that cannot be zoomed. As its web view's scroll-view delegate it gives no view for
// zooming and switches the pinch recogniser off when a zoom would begin; after each finished
// navigation the page calls removeDoubleTapZoom, which takes the web view's own double-tap zoom
// away.
class UnzoomableWebPage : public UnzoomableScrollView {
protected:
    using UnzoomableScrollView::lockZoom;
    // Makes the page the delegate of `webView`'s scroll view.
    void lockZoom(platform::WKWebView& webView) { lockZoom(*webView.scrollView()); }
    // Removes, from every subview of `webView`'s scroll view, each tap recogniser that needs two
    // taps of one touch.
    static void removeDoubleTapZoom(platform::WKWebView& webView);
};

} // namespace orvo
