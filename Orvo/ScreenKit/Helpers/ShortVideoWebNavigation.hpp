#pragma once

#include "ScreenKit/Base/WebPageLoadListener.hpp"
#include "ScreenKit/Base/WebPageState.hpp"
#include "ScreenKit/Helpers/UnzoomableWebPage.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKWebView.hpp"

namespace orvo {

// The navigation part of a short-video web page whose presenter keeps the page's load: it tells
// the presenter (loadListener()) how each load ends and draws the load the presenter keeps. The
// page still decides which navigations it allows.
class ShortVideoWebNavigation : public platform::WKNavigationDelegate, public UnzoomableWebPage {
public:
    void didFinishNavigation(platform::WKWebView& webView) override;
    void didFailProvisionalNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;
    void didFailNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;

protected:
    // The page's presenter, or null once it has none.
    virtual WebPageLoadListener* loadListener() = 0;

    // On its way: `webView` loads the page's address, or the page shown again for a reload (which
    // ends the pull to refresh; a 60 s time-out). Shown: the web view's double-tap zoom goes.
    // Failed: the web view stays as it is. Nothing without a web view.
    static void drawLoad(platform::WKWebView* webView, const WebPageState& page);
};

} // namespace orvo
