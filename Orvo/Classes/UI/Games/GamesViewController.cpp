/*
 * Runs a web page shown over the current screen. viewDidLoad builds the web view, its message
 * handlers and two notification observers; viewWillAppear then loads what pageAddress() makes of
 * the opening's address. Appearances, refresh notifications and search notifications all load
 * through load(). Requests from the page arrive as script messages in didReceiveScriptMessage, and
 * its navigations pass through decidePolicyForNavigationAction, which may divert them. The opening
 * stays fixed for the page's life, while isDraggingEnabled_ carries the drag state between the pan
 * and scroll callbacks.
 */
#include "Classes/UI/Games/GamesViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Network/WebAddress.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/ContainerNotifications.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/WebPhotoPicker.hpp"
#include "platform/device/AVCaptureDevice.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <boost/json.hpp>

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

std::string storedToken() {
    return Defaults::get(DefaultsKeys::token).value_or("");
}

// The games site's pages may post only over HTTPS, and the site's own hosts carry the token.
bool isSignedIn() {
    // Only the presence of the login key counts, not its value. The token is a separate key, so
    // storedToken() can be empty while this is true.
    return Defaults::contains(DefaultsKeys::login);
}

// "gameagglink://https//host/…" and "gameagglink://host/…" as "https://host/…".
std::string rewrittenGameLink(std::string text) {
    // The search resumes after the inserted text, so a replacement is never scanned again and the
    // loop ends.
    const auto replaceAll = [&text](std::string_view from, std::string_view to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    replaceAll("gameagglink://https//", "https://");
    replaceAll("gameagglink://", "https://");
    return text;
}

} // namespace

// The over-full-screen style keeps the presenting screen visible beneath, which the translucent
// overlay and the clear view background set in viewDidLoad rely on.
GamesViewController::GamesViewController(GamesOpening opening)
    : PannableViewController("GamesViewController"), opening_(std::move(opening)),
      imagePicker_(std::make_shared<platform::UIImagePickerController>()),
      backgroundBlackOverlay_(std::make_shared<platform::UIView>()) {
    registerPlainScreenNib(nibName());
    backgroundBlackOverlay_->setBackgroundColor(platform::UIColor::black().withAlphaComponent(0.8));
    setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
}

GamesViewController::~GamesViewController() = default;

void GamesViewController::loadView() {
    UIViewController::loadView();
}

void GamesViewController::viewDidLoad() {
    PannableViewController::viewDidLoad();
    checkCameraPermission();
    view()->setBackgroundColor(platform::UIColor::clear());
    // Added before the web view so that it lies behind it.
    view()->addSubview(backgroundBlackOverlay_);
    platform::WKWebViewConfiguration configuration;
    configuration.javaScriptEnabled = true;
    configuration.allowsInlineMediaPlayback = true;
    auto& controller = *configuration.userContentController;
    // These names must match the ones didReceiveScriptMessage compares with. A new message needs
    // both an entry here and a branch there.
    for (const char* name : {"OpenCameraHandler", "OpenGalleryHandler", "openGallery", "RequestPermission",
                             "doLogin", "doShowHeader"}) {
        controller.addScriptMessageHandler(this, name);
    }
    controller.setAllowedOrigins(games_.siteOrigins());
    // The web view is made from the configuration, so the script, media and handler settings are
    // completed first.
    webView_ = std::make_shared<platform::WKWebView>(view()->bounds(), configuration);
    webView_->setAccessibilityIdentifier("games.web");
    webView_->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    webView_->setBackgroundColor(palette::darkGrey);
    webView_->setNavigationDelegate(this);
    view()->addSubview(webView_);

    // The observers hold the page weakly, so a notification that comes after the page is gone does
    // nothing, and the observers do not keep it alive.
    platform::WeakRef<GamesViewController> self = this;
    auto& center = platform::NotificationCenter::defaultCenter();
    refreshToken_ =
        center.addObserver(refreshNotification, [self](const platform::Notification& notification) {
            if (auto* page = self.get()) {
                page->refreshGamesWebView(notification);
            }
        });
    searchToken_ = center.addObserver(kOpenSearchGames, [self](const platform::Notification&) {
        if (auto* page = self.get()) {
            page->openSearchGames();
        }
    });
}

// Asks only while the user has not yet decided; after that the call returns at once. The answer is
// just printed, and nothing in the page waits for it.
void GamesViewController::checkCameraPermission() {
    if (platform::AVCaptureDevice::authorizationStatusForVideo() !=
        platform::AVAuthorizationStatus::notDetermined) {
        return;
    }
    platform::AVCaptureDevice::requestAccessForVideo(
        [](bool granted) { std::printf("%s video\n", granted ? "Granted access to" : "Denied access to"); });
}

// The address is built anew on each appearance, so a login or token stored since the last one is
// picked up. A page reached by search or refresh is replaced by the opening's address.
void GamesViewController::viewWillAppear(bool animated) {
    PannableViewController::viewWillAppear(animated);
    if (auto address = pageAddress()) {
        load(*address);
    }
}

std::optional<std::string> GamesViewController::pageAddress() const {
    if (!opening_.url) {
        return std::nullopt;
    }
    std::string address = *opening_.url;
    // Parsing both rejects an address that forms no URL and yields the host for the comparison
    // below.
    const auto parsed = platform::URL::parse(address);
    if (!parsed) {
        return std::nullopt;
    }
    if (games_.isSiteHost(parsed->host()) && isSignedIn()) {
        // The token goes only to the service's own hosts over HTTPS, as one encoded value.
        address = appendingQueryItems(address, {QueryItem::credential("token", storedToken())});
    }
    return address;
}

std::optional<std::string> GamesViewController::searchAddress() const {
    if (!platform::URL::parse(games_.searchBase)) {
        return std::nullopt;
    }
    // Unlike pageAddress(), this does not check for a login: the token item is built even when
    // storedToken() is empty.
    return appendingQueryItems(games_.searchBase + "/Search/ComingSoon",
                               {QueryItem::credential("token", storedToken()), {"platform", "ios"}});
}

// Does nothing before viewDidLoad has made the web view. An address that does not parse leaves the
// current page in place.
void GamesViewController::load(const std::string& address) {
    if (webView_ && platform::URL::parse(address)) {
        webView_->load(address, 60.0);
    }
}

void GamesViewController::openSearchGames() {
    if (auto address = searchAddress()) {
        load(*address);
    }
}

// The address comes from the notification's "url" entry and is loaded as given, without the token
// step of pageAddress(). It is not stored, so the next appearance returns to the opening's
// address.
void GamesViewController::refreshGamesWebView(const platform::Notification& notification) {
    if (!notification.userInfo) {
        return;
    }
    if (auto address = notification.userInfo->string("url")) {
        load(*address);
    }
}

void GamesViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                  const platform::WKScriptMessage& message) {
    if (message.name == "OpenCameraHandler") {
        openPicker(platform::UIImagePickerSourceType::camera);
    } else if (message.name == "OpenGalleryHandler" || message.name == "openGallery") {
        openPicker(platform::UIImagePickerSourceType::savedPhotosAlbum);
    } else if (message.name == "doLogin") {
        CustomDialogViewController::present(*this, "\nto access this feature.");
    } else if (message.name == "doShowHeader") {
        showHeader(message);
    }
}

// Expects an object whose "value" is a string: {"value":"true"} shows the bar and any other string
// hides it. A JSON boolean, a missing value or a body that is not an object changes nothing.
void GamesViewController::showHeader(const platform::WKScriptMessage& message) {
    std::printf("message.body %s\n", boost::json::serialize(message.body).c_str());
    if (!message.body.is_object()) {
        return;
    }
    const auto* value = message.body.as_object().if_contains("value");
    if (!value || !value->is_string()) {
        return;
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(value->as_string() != "true");
    }
}

// The same picker object serves both sources. Its result comes back to this page through
// didFinishPicking or didCancel.
void GamesViewController::openPicker(platform::UIImagePickerSourceType source) {
    openWebPhotoPicker(*this, imagePicker_, source, this);
}

void GamesViewController::didFinishPicking(platform::UIImagePickerController& picker,
                                           const platform::UIImagePickerResult& result) {
    platform::WeakRef<GamesViewController> self = this;
    sendPickedPhoto(
        picker, result,
        [self]() -> platform::WKWebView* {
            auto* page = self.get();
            return page ? page->webView_.get() : nullptr;
        },
        games_.siteOrigins());
}

void GamesViewController::didCancel(platform::UIImagePickerController& picker) {
    picker.dismiss(true);
}

// WebKit requires the decision handler to be called exactly once per action, so each branch
// decides and returns. Keep that when adding a case.
void GamesViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                          const platform::WKNavigationAction& action,
                                                          DecisionHandler decisionHandler) {
    const WebAddress address =
        WebAddress::logged(action.url, "games page", static_cast<int>(action.navigationType));
    // Without the emptiness test, an unset sign-in host would match addresses that have no host.
    if (!web_.partnerSignInHost.empty() && address.host == web_.partnerSignInHost) {
        pushLegacySignIn();
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    if (web_.isShareLinkHost(address.host)) {
        if (auto text = address.shareLinkText()) {
            auto sheet =
                std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{*text});
            present(sheet, true);
        }
        // The navigation goes ahead whether or not the link held text to share; the sheet is shown
        // in addition to it.
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (address.scheme == "mailto") {
        platform::UIApplication::shared().open(address.absoluteString);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    if (address.scheme == "gameagglink") {
        const std::string rewritten = rewrittenGameLink(address.absoluteString);
        // A link that forms no URL after rewriting opens nothing. The navigation is cancelled
        // either way, as the web view is not meant to load this scheme.
        if (platform::URL::parse(rewritten)) {
            if (games_.isHtml5Host(address.host)) {
                presentPlainSmartWebView(*this, rewritten, opening_.isHideURL);
            } else {
                platform::UIApplication::shared().open(rewritten);
            }
        }
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    decisionHandler(WKNavigationActionPolicy::allow);
}

// The older sign-in screen, reporting back to this page; nothing is pushed without a stack.
void GamesViewController::pushLegacySignIn() {
    if (!navigationController()) {
        return;
    }
    ModuleBuilder::openLoginModule(*this, this);
}

// The site learns of the new sign-in on the page's next appearance.
void GamesViewController::didLoginSuccess() {}

// Shares the address the page was opened with, not the one now displayed, and so without the token
// that pageAddress() adds.
void GamesViewController::didClickShareButton() {
    if (!opening_.url) {
        return;
    }
    auto sheet =
        std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{"", *opening_.url});
    sheet->setExcludedActivityTypes(
        {"com.apple.UIKit.activity.Print", "com.apple.UIKit.activity.SaveToCameraRoll",
         "com.apple.UIKit.activity.AddToReadingList", "com.apple.UIKit.activity.PostToFlickr",
         "com.apple.UIKit.activity.PostToTencentWeibo", "com.apple.UIKit.activity.OpenInIBooks"});
    present(sheet, true);
}

void GamesViewController::didClickBackButton() {
    if (webView_ && webView_->canGoBack()) {
        webView_->goBack();
    }
}

void GamesViewController::didClickForwardButton() {
    if (webView_ && webView_->canGoForward()) {
        webView_->goForward();
    }
}

void GamesViewController::didClickSignIn() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    dismiss(false);
    // Without a navigation stack the page just closes.
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void GamesViewController::didClickSignUp() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    dismiss(false);
    // The delegate is held weakly; if it is gone, the page closes and no registration starts.
    if (auto* target = opening_.delegate.get()) {
        target->doRegister();
    }
}

// A negative y is an upward movement. With translations of 12, -3 and 8 in one pan, only the first
// drags the page: -3 clears the flag, and 8 finds it still off until scrollViewDidScroll sets it
// again.
void GamesViewController::panGestureActionWebView(platform::UIPanGestureRecognizer& pan) {
    if (pan.translation(view().get()).y < 0) {
        isDraggingEnabled_ = false;
    }
    if (isDraggingEnabled_) {
        panGestureAction(pan);
        if (webView_) {
            const auto offset = webView_->scrollView()->contentOffset();
            // Pins the content to its top while the page itself moves, so one finger does not do
            // both; the horizontal offset is kept.
            webView_->scrollView()->setContentOffset({offset.x, 0});
        }
    }
}

void GamesViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    // Both values must be exactly zero, so an overscrolled offset such as -10, or a finger still
    // moving, does not turn dragging back on.
    if (scrollView.contentOffset().y == 0 &&
        scrollView.panGestureRecognizer().velocity(view().get()).y == 0) {
        isDraggingEnabled_ = true;
    }
}

void GamesViewController::closeTapped() {
    dismissView();
}

// Closing is queued on the main run loop, and the delegate is told only once the dismissal has
// finished. Both steps look the page up again through the weak reference, so a page released
// earlier is skipped and its delegate hears nothing.
void GamesViewController::dismissView() {
    platform::WeakRef<GamesViewController> self = this;
    platform::RunLoop::main().async([self] {
        auto* page = self.get();
        if (!page) {
            return;
        }
        page->dismiss(true, [self] {
            auto* closed = self.get();
            if (closed && closed->opening_.delegate.get()) {
                closed->opening_.delegate.get()->didDismissWithViewController(*closed);
            }
        });
    });
}

} // namespace orvo
