/*
 * Passes the end of each web navigation to the page's listener and, in the other direction, turns
 * the load state kept there into calls on the web view. Without a listener the end of a navigation
 * is dropped.
 */
#include "ScreenKit/Helpers/ShortVideoWebNavigation.hpp"

#include "platform/uikit/UIRefreshControl.hpp"

namespace orvo {

void ShortVideoWebNavigation::didFinishNavigation(platform::WKWebView&) {
    if (auto* listener = loadListener()) {
        listener->pageFinished();
    }
}

// Failures before and after the page's content starts to arrive are reported alike.
void ShortVideoWebNavigation::didFailProvisionalNavigation(platform::WKWebView& webView,
                                                           const kits::http::Error& error) {
    didFailNavigation(webView, error);
}

void ShortVideoWebNavigation::didFailNavigation(platform::WKWebView&, const kits::http::Error& error) {
    if (auto* listener = loadListener()) {
        listener->pageFailed(error);
    }
}

void ShortVideoWebNavigation::drawLoad(platform::WKWebView* webView, const WebPageState& page) {
    if (webView == nullptr || !page.load) {
        return;
    }
    // The reload flag counts only while the load is on its way; a finished load takes the last
    // branch whichever way it began.
    if (page.load->isLoading() && !page.isReload) {
        webView->load(page.address, 60.0);
    } else if (page.load->isLoading()) {
        webView->reload();
        // The spinner goes as soon as the reload starts, not when it ends.
        if (const auto& refresh = webView->scrollView()->refreshControl()) {
            refresh->endRefreshing();
        }
    } else if (page.load->value() != nullptr) {
        removeDoubleTapZoom(*webView);
    }
}

} // namespace orvo
