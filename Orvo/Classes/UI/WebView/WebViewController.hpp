#pragma once

#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "ScreenKit/Base/WebPageOpening.hpp"
#include "ScreenKit/Helpers/WebLoadProgress.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <string>

namespace orvo {

// The general web page: one page of the service's web sites (terms, privacy, FAQ, a scanned code's
// page, a banner's link). Its page can show or hide the pillar bar, go back and open short-video
// feeds through four script messages, which are taken only from the main frame of the service's
// own sites; every navigation passes the page's policy (ad clicks to the in-app browser, share
// links to the share sheet, store and mail links outside the app).
class WebViewController : public platform::UIViewController,
                          public platform::WKNavigationDelegate,
                          public platform::WKScriptMessageHandler,
                          public SmartWKWebViewControllerDelegate {
public:
    // A page opened on `opening`, which its opener decides once.
    explicit WebViewController(WebPageOpening opening = {});
    ~WebViewController() override;

    const WebPageOpening& opening() const { return opening_; }
    // The page's web view, made when its view loads.
    const std::shared_ptr<platform::WKWebView>& webView() const { return webView_; }
    // A tap on the page came before the navigation it starts (one navigation takes it).
    bool isTapped() const { return isTapped_; }
    // The progress bar, its finished flag and its timer.
    const WebLoadProgress& progress() const { return progress_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Loads `address` (http(s) only): link-shortener addresses get "https://" when they lack it,
    // other addresses with a query that lacks "platform" get "platform=ios". False when nothing
    // was loaded.
    bool loadURL(const std::string& address);
    void setupProgressBar();
    void shareText(const std::string& text);
    void closeButtonAction(platform::UIBarButtonItem* sender);
    void gotTap();

    // WKNavigationDelegate
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    void didStartProvisionalNavigation(platform::WKWebView& webView) override;
    void didFinishNavigation(platform::WKWebView& webView) override;
    void didFailProvisionalNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;
    void didFailNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;

    // WKScriptMessageHandler: "FennoWebInterface", "backProfile", "openVideoUser", "openVideoSearch".
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    // Pushes the short-video feeds a message's JSON text names; returns how many.
    int openVideoFeed(const platform::WKScriptMessage& message);

    // SmartWKWebViewControllerDelegate: the in-app browser asked for sign-in or registration.
    void doLoginWithFirstUrl(const std::string& url) override;
    void doRegister() override;

private:
    void setPillarHidden(bool hidden);
    void applyNavigationBar();

    const WebPageOpening opening_;
    std::shared_ptr<platform::WKWebView> webView_;
    bool isTapped_ = false;
    WebLoadProgress progress_{platform::UIColor::rgb255(255, 59, 48)};
    WebPageSettings settings_ = WebPageSettings::current();
    std::shared_ptr<platform::UIGestureRecognizer> tapRecognizer_;
};

} // namespace orvo
