/*
 * Runs the modal browser from its opening address to its dismissal. Loading the view builds the
 * bars and the web view, and the first appearance starts the page load, so page callbacks find the
 * views in place. Script messages from the page lead to the photo picker, the sign-in dialog or
 * the recording blocker. Results go back to the opener through its weakly held delegate once the
 * browser has been dismissed. Callbacks that may run later hold the controller weakly and look it
 * up again before use.
 */
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"

#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/WebPhotoPicker.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/device/AVCaptureDevice.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// Asks only while the user has not yet decided; an earlier grant or denial is left as it is.
void requestCameraAccess() {
    if (platform::AVCaptureDevice::authorizationStatusForVideo() !=
        platform::AVAuthorizationStatus::notDetermined) {
        return;
    }
    platform::AVCaptureDevice::requestAccessForVideo(
        [](bool granted) { std::printf("%s access to video\n", granted ? "Granted" : "Denied"); });
}

} // namespace

SmartWKWebViewController::SmartWKWebViewController(SmartWKWebViewOpening opening)
    : PannableViewController("SmartWKWebViewController"), opening_(std::move(opening)) {
    imagePicker_ = std::make_shared<platform::UIImagePickerController>();
    // The inset is read once, here; without a key window the margin stays 0 and the toolbar starts
    // at the very top.
    if (auto* window = platform::UIApplication::shared().keyWindow()) {
        topMargin_ = window->windowSafeAreaInsets().top;
    }
    // The blocker exists before the view loads, because setupWebView adds it to the page and
    // checkScreenRecording changes it without a null check.
    blockerScreenRecordView_ = std::make_shared<platform::UIView>();
    blockerScreenRecordView_->setAccessibilityIdentifier("browser.recordingBlocker");
    blockerScreenRecordView_->setBackgroundColor(platform::UIColor::black());
    blockerScreenRecordView_->setHidden(true);
    // This style keeps the presenting screen in place underneath, where it shows through the clear
    // background set in viewDidLoad.
    setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
}

SmartWKWebViewController::~SmartWKWebViewController() {
    captureObserver_.remove();
    // Both are unset if the view never loaded. The web view is shared through webView(), so it can
    // outlive this controller and must not keep the observer.
    if (webView_ && webObserver_) {
        webView_->removeObserver(*webObserver_);
    }
}

void SmartWKWebViewController::loadView() {
    setView(std::make_shared<platform::UIView>(platform::UIScreen::main().bounds()));
}

// The three setup steps come before checkScreenRecording and before any page load: observeWebView
// uses both bars without checking them for null.
void SmartWKWebViewController::viewDidLoad() {
    PannableViewController::viewDidLoad();
    requestCameraAccess();
    view()->setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0));
    setupToolbar();
    setupWebView();
    setupBottomToolbar();
    checkScreenRecording();
}

void SmartWKWebViewController::setupToolbar() {
    toolbar_ = std::make_shared<SmartWKWebViewToolbar>();
    view()->addSubview(toolbar_);
    toolbar_->closeButton->addTarget(this, &SmartWKWebViewController::closeTapped, platform::touchUpInside);
    // isHideURL also blanks the address label in viewWillAppear and hides the share button in
    // setupBottomToolbar.
    toolbar_->setupFonts(opening_.isHideURL);
}

// The service's own sites and the partner sites the browser is opened on may talk to the app.
std::vector<std::string> SmartWKWebViewController::messageOrigins() const {
    // The service's list is extended in a local copy. Message filtering and photo replies both use
    // this result, so the two follow the same list.
    auto origins = serviceWebOrigins();
    origins.insert(origins.end(), settings_.browserPartnerOrigins.begin(),
                   settings_.browserPartnerOrigins.end());
    return origins;
}

void SmartWKWebViewController::setupWebView() {
    platform::WKWebViewConfiguration configuration;
    configuration.allowsInlineMediaPlayback = true;
    configuration.mediaTypesRequiringUserActionForPlayback = platform::mediaTypesNone;
    // Handlers and allowed origins are put on the configuration before the web view is created
    // from it, so they are in force for the first page.
    auto& controller = *configuration.userContentController;
    for (const char* name : {"OpenCameraHandler", "OpenGalleryHandler", "openGallery", "RequestPermission",
                             "doLogin", "doShowHeader", "enableScreenRecord"}) {
        controller.addScriptMessageHandler(this, name);
    }
    controller.setAllowedOrigins(messageOrigins());
    webView_ = std::make_shared<platform::WKWebView>(platform::CGRect{}, configuration);
    webView_->setAccessibilityIdentifier("browser.web");
    webView_->setBackgroundColor(platform::UIColor::white());
    webView_->setNavigationDelegate(this);
    // The web view may outlive the browser, so its observer holds a weak reference instead of
    // `this`.
    platform::WeakRef<SmartWKWebViewController> self = this;
    webObserver_ = webView_->addObserver([self](const std::string& keyPath) {
        if (auto* browser = self.get()) {
            browser->observeWebView(keyPath);
        }
    });
    view()->addSubview(webView_);
    // As a child of the web view, the blocker covers the page but leaves both bars usable, and is
    // placed in the web view's own coordinates.
    webView_->addSubview(blockerScreenRecordView_);
}

void SmartWKWebViewController::setupBottomToolbar() {
    bottomToolbar_ = std::make_shared<SmartWKWebViewBottomToolbar>();
    view()->addSubview(bottomToolbar_);
    bottomToolbar_->delegate = this;
    bottomToolbar_->shareButton->setHidden(opening_.isHideURL);
}

// With a height of 844 and insets of 47 and 34, the bottom bar is 78 high, the page starts at 91
// and gets 844 - 78 - 91 = 675.
void SmartWKWebViewController::viewDidLayoutSubviews() {
    PannableViewController::viewDidLayoutSubviews();
    const auto size = view()->bounds().size;
    double bottomInset = 0;
    if (auto* window = platform::UIApplication::shared().keyWindow()) {
        bottomInset = window->windowSafeAreaInsets().bottom;
    }
    const double bottomHeight = kBarHeight + bottomInset;
    toolbar_->setFrame({0, topMargin_, size.width, kBarHeight});
    bottomToolbar_->setFrame({0, size.height - bottomHeight, size.width, bottomHeight});
    const double webTop = topMargin_ + kBarHeight;
    // The clamp keeps the height from going negative when the view is shorter than the bars and
    // insets together.
    webView_->setFrame({0, webTop, size.width, std::max(0.0, size.height - bottomHeight - webTop)});
    blockerScreenRecordView_->setFrame(webView_->bounds());
}

void SmartWKWebViewController::viewWillAppear(bool animated) {
    PannableViewController::viewWillAppear(animated);
    // Only the first appearance loads the page; coming back from a screen shown on top keeps the
    // page and its history.
    if (!isAlreadyLoaded_) {
        toolbar_->addressLabel->setText(opening_.isHideURL ? "" : opening_.url);
        toolbar_->titleLabel->setText(kLoadingTitle);
        std::string address = opening_.url;
        const auto parsed = platform::URL::parse(opening_.url);
        // The empty check keeps an unset host setting from matching an address whose host is
        // empty. A login entry must also be stored, otherwise the address stays as the opener gave
        // it.
        if (parsed && !settings_.partnerGameDevHost.empty() &&
            parsed->host() == settings_.partnerGameDevHost && Defaults::contains(DefaultsKeys::login)) {
            // The token goes only to the service's own hosts over HTTPS, as one encoded value.
            address = appendingQueryItems(
                address, {QueryItem::credential("token", Defaults::get(DefaultsKeys::token).value_or(""))});
        }
        // An empty opening address loads nothing and leaves firstURL_ empty.
        if (!opening_.url.empty()) {
            loadInPlace(address);
            firstURL_ = address;
        }
    }
    isAlreadyLoaded_ = true;
    // This runs on every appearance, so the check prevents a second registration; the destructor
    // removes the one made here.
    if (!captureObserver_.isActive()) {
        platform::WeakRef<SmartWKWebViewController> self = this;
        captureObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
            platform::UIScreen::capturedDidChangeNotification, [self](const platform::Notification&) {
                if (auto* browser = self.get()) {
                    browser->checkScreenRecording();
                }
            });
    }
}

// Anything that is not http or https, or does not parse, is dropped silently, as is a call before
// the web view exists.
void SmartWKWebViewController::loadInPlace(const std::string& address) {
    const auto parsed = platform::URL::parse(address);
    if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https") || !webView_) {
        return;
    }
    webView_->load(address, 60.0);
}

void SmartWKWebViewController::openOutside(const std::string& address) {
    platform::UIApplication::shared().open(address);
}

void SmartWKWebViewController::observeWebView(const std::string& keyPath) {
    if (keyPath == "estimatedProgress") {
        toolbar_->progressView->setProgress(static_cast<float>(webView_->estimatedProgress()), false);
        // 1.0 is exact in a float, so the bar hides only on completion. At 0.5 it shows, and a
        // later load that reports less than 1 brings it back.
        toolbar_->progressView->setHidden(toolbar_->progressView->progress() == 1.0f);
    } else if (keyPath == "canGoBack" || keyPath == "canGoForward") {
        bottomToolbar_->backButton->setEnabled(webView_->canGoBack());
        bottomToolbar_->forwardButton->setEnabled(webView_->canGoForward());
    }
}

// Replaces the loading title with the page's own once the navigation is done.
void SmartWKWebViewController::didFinishNavigation(platform::WKWebView&) {
    toolbar_->titleLabel->setText(webView_->title());
}

void SmartWKWebViewController::didFailNavigation(platform::WKWebView&, const kits::http::Error& error) {
    std::printf("testing SmartWKWebViewController %s\n", error.localizedDescription.c_str());
}

void SmartWKWebViewController::closeTapped() {
    dismissBrowser();
}

// The work is queued so that the event that asked for closing finishes first. The browser is
// looked up again in the queued step and after the animation, since it may be gone by either
// point; in that case the opener is not told.
void SmartWKWebViewController::dismissBrowser() {
    platform::WeakRef<SmartWKWebViewController> self = this;
    platform::RunLoop::main().async([self] {
        auto* browser = self.get();
        if (!browser) {
            return;
        }
        browser->dismiss(true, [self] {
            auto* closed = self.get();
            if (!closed) {
                return;
            }
            if (auto* opener = closed->opening_.delegate.get()) {
                opener->didDismissWithViewController(*closed);
            }
        });
    });
}

// Names are matched exactly, and a name without a branch here has no effect. The sender's origin
// is not checked here; that rests on the allowed origins set in setupWebView.
void SmartWKWebViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                       const platform::WKScriptMessage& message) {
    const std::string& name = message.name;
    if (name == "OpenCameraHandler") {
        openImagePicker(platform::UIImagePickerSourceType::camera);
    }
    if (name == "OpenGalleryHandler" || name == "openGallery") {
        openImagePicker(platform::UIImagePickerSourceType::savedPhotosAlbum);
    }
    if (name == "doLogin") {
        showLoginDialog();
    }
    if (name == "doShowHeader") {
        std::printf("message.body %s\n", boost::json::serialize(message.body).c_str());
    }
    if (name == "enableScreenRecord" && message.body.is_object()) {
        const auto* enable = message.body.as_object().if_contains("enable");
        // Only a real boolean counts: {"enable": false} withdraws the permission and rechecks at
        // once, while {"enable": "false"} or a missing key changes nothing.
        if (enable && enable->is_bool()) {
            isScreenRecordEnable_ = enable->as_bool();
            checkScreenRecording();
        }
    }
}

void SmartWKWebViewController::openImagePicker(platform::UIImagePickerSourceType source) {
    // The same picker object serves each request, with this controller as its delegate, so the
    // outcome arrives in didFinishPicking or didCancel.
    openWebPhotoPicker(*this, imagePicker_, source, this);
}

void SmartWKWebViewController::didFinishPicking(platform::UIImagePickerController& picker,
                                                const platform::UIImagePickerResult& result) {
    platform::WeakRef<SmartWKWebViewController> self = this;
    sendPickedPhoto(
        picker, result,
        [self]() -> platform::WKWebView* {
            auto* browser = self.get();
            return browser ? browser->webView_.get() : nullptr;
        },
        messageOrigins());
}

void SmartWKWebViewController::didCancel(platform::UIImagePickerController& picker) {
    picker.dismiss(true);
}

// Called when the view loads, when the page changes its permission and when the system reports a
// capture change. Permission wins: with it the blocker stays hidden even during a recording;
// without it the blocker follows the capture state.
void SmartWKWebViewController::checkScreenRecording() {
    if (isScreenRecordEnable_) {
        blockerScreenRecordView_->setHidden(true);
        return;
    }
    const bool captured = platform::UIScreen::main().isCaptured();
    blockerScreenRecordView_->setHidden(!captured);
    std::printf("%s\n", captured ? "record on" : "record off");
}

void SmartWKWebViewController::showLoginDialog() {
    auto dialog = CustomDialogViewController::present(*this, "\nto access this feature.");
    // Presenting may yield no dialog, and then there is nothing to wire. Otherwise its buttons
    // come back through didClickSignIn and didClickSignUp.
    if (dialog) {
        dialog->isFromModal = true;
        dialog->delegate = this;
    }
}

// The opener is called from the dismissal's completion, so it can present its own screen without
// this one in the way. Unlike dismissBrowser, this neither queues nor animates, and it does not
// send didDismissWithViewController.
void SmartWKWebViewController::dismissThenTell(std::function<void(SmartWKWebViewControllerDelegate&)> tell) {
    platform::WeakRef<SmartWKWebViewController> self = this;
    dismiss(false, [self, tell = std::move(tell)] {
        auto* browser = self.get();
        if (auto* opener = browser ? browser->opening_.delegate.get() : nullptr) {
            tell(*opener);
        }
    });
}

void SmartWKWebViewController::didClickSignIn() {
    // The address is copied so that the callback does not have to read it from the browser after
    // dismissal.
    const std::string address = firstURL_;
    dismissThenTell(
        [address](SmartWKWebViewControllerDelegate& opener) { opener.doLoginWithFirstUrl(address); });
}

void SmartWKWebViewController::didClickSignUp() {
    dismissThenTell([](SmartWKWebViewControllerDelegate& opener) { opener.doRegister(); });
}

void SmartWKWebViewController::shareText(const std::string& text) {
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text}), true);
}

void SmartWKWebViewController::shareURL(const std::string& text, const std::string& address) {
    // An address that does not parse opens no share sheet at all, not even for the text.
    if (!platform::URL::parse(address)) {
        return;
    }
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text, address}),
            true);
}

void SmartWKWebViewController::didClickShareButton() {
    if (!opening_.url.empty()) {
        // Shares the address the opener supplied, not the page now showing and not firstURL_,
        // which may carry an added query item.
        shareURL("", opening_.url);
    }
}

void SmartWKWebViewController::didClickBackButton() {
    // History is checked again at the tap, since the button's enabled state is only as recent as
    // the last observed change.
    if (webView_ && webView_->canGoBack()) {
        webView_->goBack();
    }
}

void SmartWKWebViewController::didClickForwardButton() {
    if (webView_ && webView_->canGoForward()) {
        webView_->goForward();
    }
}

} // namespace orvo
