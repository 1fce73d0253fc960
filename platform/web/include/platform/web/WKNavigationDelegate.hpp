#pragma once

#include "kits/http/Error.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <string>

namespace platform {

class WKWebView;

enum class WKNavigationType {
    linkActivated = 0,
    formSubmitted = 1,
    backForward = 2,
    reload = 3,
    formResubmitted = 4,
    other = -1
};
enum class WKNavigationActionPolicy { cancel, allow };

// A navigation the page or the app started, before it is allowed.
struct WKNavigationAction {
    std::string url;
    WKNavigationType navigationType = WKNavigationType::other;
    bool targetsMainFrame = true;
};

// Told of every navigation of a web view. Every callback has the phone's default.
class WKNavigationDelegate : public virtual Object {
public:
    using DecisionHandler = std::function<void(WKNavigationActionPolicy)>;

    // Must call `decisionHandler` exactly once; a navigation is loaded only when allowed.
    virtual void decidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                                 DecisionHandler decisionHandler) {
        (void)webView, (void)action;
        decisionHandler(WKNavigationActionPolicy::allow);
    }
    virtual void didStartProvisionalNavigation(WKWebView& webView) { (void)webView; }
    virtual void didReceiveServerRedirectForProvisionalNavigation(WKWebView& webView) { (void)webView; }
    virtual void didFinishNavigation(WKWebView& webView) { (void)webView; }
    // The load failed before the page arrived (no connection, an HTTP error status).
    virtual void didFailProvisionalNavigation(WKWebView& webView, const kits::http::Error& error) {
        (void)webView, (void)error;
    }
    // The load failed after the page started to arrive.
    virtual void didFailNavigation(WKWebView& webView, const kits::http::Error& error) {
        (void)webView, (void)error;
    }
};

} // namespace platform
