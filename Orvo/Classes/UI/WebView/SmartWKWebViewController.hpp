#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/PannableViewController.hpp"
#include "Classes/UI/Account/Login/LoginSuccessDelegate.hpp"
#include "Classes/UI/WebView/SmartWKWebViewBottomToolbar.hpp"
#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "Classes/UI/WebView/SmartWKWebViewOpening.hpp"
#include "Classes/UI/WebView/SmartWKWebViewToolbar.hpp"
#include "Core/Network/WebPageSettings.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIImagePickerController.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The modal in-app browser: one page between a title-and-address bar and a back/forward/share
// bar. The page may ask, by script message, for a photo (camera or album, handed back to its
// imageData function as base64), for the sign-in prompt and for a blocker while the screen is
// recorded; messages are taken only from the main frame of the service's sites and the named
// partner sites. Every navigation passes decideNavigationPolicy, which also answers the
// "js-bridge:" commands.
class SmartWKWebViewController : public PannableViewController,
                                 public platform::WKNavigationDelegate,
                                 public platform::WKScriptMessageHandler,
                                 public platform::UIImagePickerControllerDelegate,
                                 public SmartWKWebViewBottomToolbarDelegate,
                                 public CustomDialogViewControllerDelegate,
                                 public LoginSuccessDelegate {
public:
    static constexpr const char* kTestConnectionCommand =
        "js-bridge:makoResolveVariable:NativeBridge:resultForCallback:NativeBridge.testConnectionCallback:"
        "testConnection";
    static constexpr const char* kIdentifyUserCommand =
        "js-bridge:identifyUser:NativeBridge:resultForCallback:NativeBridge.requestMakoDataCallback";
    static constexpr const char* kBackCommand =
        "js-bridge:back:NativeBridge:resultForCallback:NativeBridge.simpleCallback";

    // A browser opened on `opening`, which its opener decides once.
    explicit SmartWKWebViewController(SmartWKWebViewOpening opening = {});
    ~SmartWKWebViewController() override;

    const SmartWKWebViewOpening& opening() const { return opening_; }
    // The browser's views, made when its view loads.
    const std::shared_ptr<platform::WKWebView>& webView() const { return webView_; }
    const std::shared_ptr<SmartWKWebViewToolbar>& toolbar() const { return toolbar_; }
    const std::shared_ptr<SmartWKWebViewBottomToolbar>& bottomToolbar() const { return bottomToolbar_; }
    // Covers the page while the screen is recorded and the page has not allowed it.
    const std::shared_ptr<platform::UIView>& blockerScreenRecordView() const {
        return blockerScreenRecordView_;
    }
    // The photo picker a page's request opens.
    const std::shared_ptr<platform::UIImagePickerController>& imagePicker() const { return imagePicker_; }
    // The address the first load asked for (the opening's, with "platform=ios" where its query
    // lacked it); the sign-in dialog's registration comes back to it.
    const std::string& firstURL() const { return firstURL_; }
    // The page allows the screen to be recorded (its last "screenRecord" message said so).
    bool isScreenRecordEnable() const { return isScreenRecordEnable_; }
    // How many times the partner's sign-in host opened the older sign-in screen.
    int legacySignInRequests() const { return legacySignInRequests_; }

    static constexpr double kBarHeight = 44;
    static constexpr const char* kLoadingTitle = "Loading";

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void closeTapped();
    // Closes the browser after the current event; the delegate hears of it once it is gone.
    void dismissBrowser();
    void dismissView() override { dismissBrowser(); }
    void showLoginDialog();
    void checkScreenRecording();
    // The picked photo goes to the page only while it is still on an origin that may talk to the
    // app (the page may have moved on while the picker was open).
    void openImagePicker(platform::UIImagePickerSourceType source);
    void shareText(const std::string& text);
    void shareURL(const std::string& text, const std::string& address);

    // WKNavigationDelegate
    void decidePolicyForNavigationAction(platform::WKWebView& webView,
                                         const platform::WKNavigationAction& action,
                                         DecisionHandler decisionHandler) override;
    void didFinishNavigation(platform::WKWebView& webView) override;
    void didFailNavigation(platform::WKWebView& webView, const kits::http::Error& error) override;

    // WKScriptMessageHandler
    void didReceiveScriptMessage(platform::WKUserContentController& controller,
                                 const platform::WKScriptMessage& message) override;
    // UIImagePickerControllerDelegate
    void didFinishPicking(platform::UIImagePickerController& picker,
                          const platform::UIImagePickerResult& result) override;
    void didCancel(platform::UIImagePickerController& picker) override;
    // SmartWKWebViewBottomToolbarDelegate
    void didClickShareButton() override;
    void didClickBackButton() override;
    void didClickForwardButton() override;
    // CustomDialogViewControllerDelegate
    void didClickSignIn() override;
    void didClickSignUp() override;
    // LoginSuccessDelegate: the page carries on by itself once the sign-in is done.
    void didLoginSuccess() override {}

private:
    // The origins whose pages' script messages, and photo replies, the browser accepts.
    std::vector<std::string> messageOrigins() const;
    void setupToolbar();
    void setupWebView();
    void setupBottomToolbar();
    void observeWebView(const std::string& keyPath);
    void runBridgeCommand(const std::string& command);
    bool pageMayIdentify() const;
    // Loads `address` in this browser when it is an http(s) address.
    void loadInPlace(const std::string& address);
    void openOutside(const std::string& address);
    // Closes the browser at once, then hands the opener to `tell`.
    void dismissThenTell(std::function<void(SmartWKWebViewControllerDelegate&)> tell);

    const SmartWKWebViewOpening opening_;
    std::shared_ptr<platform::UIImagePickerController> imagePicker_;
    // The window's top safe-area inset, above the toolbar.
    double topMargin_ = 0;
    std::shared_ptr<platform::WKWebView> webView_;
    std::shared_ptr<SmartWKWebViewToolbar> toolbar_;
    std::shared_ptr<SmartWKWebViewBottomToolbar> bottomToolbar_;
    bool isAlreadyLoaded_ = false;
    std::string firstURL_;
    bool isScreenRecordEnable_ = true;
    std::shared_ptr<platform::UIView> blockerScreenRecordView_;
    int legacySignInRequests_ = 0;
    WebPageSettings settings_ = WebPageSettings::current();
    std::optional<std::size_t> webObserver_;
    platform::ObserverToken captureObserver_;
};

} // namespace orvo
