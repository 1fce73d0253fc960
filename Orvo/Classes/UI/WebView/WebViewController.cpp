/*
 * Shows one web page and ties it to the app's screens. The opening's address is loaded once the
 * view exists, and the navigation callbacks then drive the progress bar and remove the loading
 * overlay. Each navigation passes a chain of rules that may send it elsewhere, using a tap flag
 * set by the page's tap recognizer. Script messages from the page control the pillar bar, go back
 * or push video feeds. The bars are set on each appearance, because leaving the page hides the
 * navigation bar again.
 */
#include "Classes/UI/WebView/WebViewController.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "App/Routing/VideoFeedMessage.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "App/Routing/WebPageSharedRows.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Network/WebAddress.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "ScreenKit/Helpers/WebPageProgressBar.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <boost/json.hpp>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

// The screen names of the pages that report one.
std::optional<std::string> screenName(TypeAnalytic type) {
    switch (type) {
    case TypeAnalytic::tnc:
        return "account/tnc";
    case TypeAnalytic::privacyPolicy:
        return "account/privacy-policy";
    case TypeAnalytic::contactUs:
        return "account/contact-us";
    default:
        // Other page types report no screen name; viewDidLoad() then skips the analytics call.
        return std::nullopt;
    }
}

} // namespace

WebViewController::WebViewController(WebPageOpening opening)
    : UIViewController("WebViewController"), opening_(std::move(opening)) {
    progress_.view()->setAccessibilityIdentifier("web.progress");
}

WebViewController::~WebViewController() = default;

// The configuration is completed before the web view is made from it, so the script handlers and
// allowed origins are in place before the first page loads. The web view itself becomes the
// screen's view.
void WebViewController::loadView() {
    const auto bounds = platform::UIScreen::main().bounds();
    platform::WKWebViewConfiguration configuration;
    configuration.javaScriptEnabled = true;
    configuration.allowsInlineMediaPlayback = true;
    auto& controller = *configuration.userContentController;
    // These names must match the ones didReceiveScriptMessage() compares; a name added in one
    // place needs the other too.
    for (const char* name : {"FennoWebInterface", "backProfile", "openVideoUser", "openVideoSearch"}) {
        controller.addScriptMessageHandler(this, name);
    }
    // Only the service's own sites talk to the app.
    controller.setAllowedOrigins(serviceWebOrigins());
    webView_ = std::make_shared<platform::WKWebView>(bounds, configuration);
    webView_->setAccessibilityIdentifier("web.page");
    webView_->setNavigationDelegate(this);
    webView_->setBackgroundColor(palette::darkGrey);
    setView(webView_);
}

void WebViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // An empty or refused address leaves the page blank and shows no overlay, since no navigation
    // callback would come to remove it.
    if (!opening_.urlLink.empty() && loadURL(opening_.urlLink)) {
        // The overlay shows only for a load that started; the load's end removes it.
        showLoading(*this, true);
    }
    if (auto name = screenName(opening_.typeAnalytic)) {
        platform::AnalyticsService::shared().setScreenName(*name, std::string("webviewcontroller"));
    } else {
        std::printf("default\n");
    }
}

// Settles the final address in steps: complete a shortened link, check the scheme, add the
// platform to the query, then load. Nothing reaches the web view unless the checks pass.
bool WebViewController::loadURL(const std::string& address) {
    std::string target = address;
    // An empty domain setting must be excluded, because find("") succeeds on any address and would
    // mark every one as shortened.
    const bool shortened = !settings_.linkShortenerDomain.empty() &&
                           address.find(settings_.linkShortenerDomain) != std::string::npos;
    if (shortened && address.find("https://") == std::string::npos) {
        target = "https://" + address;
    }
    auto url = platform::URL::parse(target);
    // The web view is made in loadView(), so a call before that returns false.
    if (!url || (url->scheme() != "http" && url->scheme() != "https") || !webView_) {
        return false;
    }
    if (!shortened && url->query() && url->query()->find("platform") == std::string::npos) {
        target = appendingQueryItems(target, {{"platform", "ios"}});
    }
    webView_->load(target, 60.0);
    return true;
}

// Runs on each return to the page, not just the first, so the bars are restored after another
// screen has changed them.
void WebViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(opening_.isHiddenTabbar);
    }
    applyNavigationBar();
    setupProgressBar();
}

void WebViewController::applyNavigationBar() {
    // The close action holds the page weakly, so the bar's button neither keeps the page alive nor
    // calls one that is gone.
    platform::WeakRef<WebViewController> self = this;
    applyWebPageBar(*this, opening_.isHiddenNav, [self] {
        if (auto* page = self.get()) {
            page->closeButtonAction(nullptr);
        }
    });
    // Applied after the web page bar, so the default bar's setup has the last word.
    if (opening_.defaultNav) {
        setupNavigationBar(*this, opening_.titleNav, false, opening_.typeAnalytic);
    }
}

void WebViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // Hides the bar whatever the opening asked for; viewWillAppear() sets it up again if the
        // page returns.
        navigation->setNavigationBarHidden(true, false);
    }
    // Leaving stops the progress timer: it does not run for a page nobody sees.
    progress_.stop();
}

void WebViewController::setupProgressBar() {
    // Held weakly for the same reason as the close action: the tap handler may outlive the page.
    platform::WeakRef<WebViewController> self = this;
    showWebPageProgressBar(progress_, *view(), webView_.get(), tapRecognizer_, [self] {
        if (auto* page = self.get()) {
            page->gotTap();
        }
    });
}

// Only records the tap; the navigation that follows reads the flag in
// decidePolicyForNavigationAction().
void WebViewController::gotTap() {
    isTapped_ = true;
}

// Starts the bar for later navigations within the page too, whereas the overlay belongs to the
// first load alone.
void WebViewController::didStartProvisionalNavigation(platform::WKWebView&) {
    progress_.start();
}

void WebViewController::didFinishNavigation(platform::WKWebView&) {
    progress_.finish();
    showLoading(*this, false);
}

// A load that fails before any content arrives needs the same clean-up as one that fails later.
void WebViewController::didFailProvisionalNavigation(platform::WKWebView& view,
                                                     const kits::http::Error& error) {
    didFailNavigation(view, error);
}

void WebViewController::didFailNavigation(platform::WKWebView&, const kits::http::Error& error) {
    // Without this the overlay put up in viewDidLoad() would stay over the page after a failed
    // load.
    showLoading(*this, false);
    // A failed load never fills the bar: the timer stops here rather than run on at 95 %.
    progress_.loadFailed(error);
}

// Each helper returns a decision when the address is its concern and nothing otherwise, so the
// first match ends the chain. Each path answers decisionHandler exactly once.
void WebViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                        const platform::WKNavigationAction& action,
                                                        DecisionHandler decisionHandler) {
    if (action.url.empty()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    const WebAddress address =
        WebAddress::logged(action.url, "web page", static_cast<int>(action.navigationType));

    // The last argument makes this page the in-app browser's delegate, so a sign-in or
    // registration asked for there comes back to doLoginWithFirstUrl() or doRegister().
    if (auto decision = decideAdClick(*this, settings_, address, isTapped_, this)) {
        decisionHandler(*decision);
        return;
    }
    if (auto decision = decideShareLink(settings_, address, isTapped_,
                                        [this](const std::string& text) { shareText(text); })) {
        decisionHandler(*decision);
        return;
    }
    if (auto decision = decideStoreLink(settings_, address, isTapped_)) {
        decisionHandler(*decision);
        return;
    }
    const auto radio = platform::URL::parse(radioWebBase());
    // An empty radio host is ruled out, as it would match any address without a host.
    if (radio && !radio->host().empty() && radio->host() == address.host) {
        // Only an address with more than one path component brings the pillar bar back and uses up
        // the tap; a shorter one is allowed with both left as they are.
        if (address.pathComponents.size() > 1) {
            setPillarHidden(false);
            isTapped_ = false;
        }
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (auto decision = decideMailLink(address, isTapped_)) {
        decisionHandler(*decision);
        return;
    }
    // An ordinary navigation uses up the tap, so a later one that the page starts by itself does
    // not count as tapped.
    isTapped_ = false;
    decisionHandler(WKNavigationActionPolicy::allow);
}

void WebViewController::setPillarHidden(bool hidden) {
    // Does nothing when the page has no surrounding chrome.
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(hidden);
    }
}

void WebViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                const platform::WKScriptMessage& message) {
    std::printf("message.name == %s\n", message.name.c_str());
    if (message.name == "FennoWebInterface") {
        // The string "true" shows the pillar bar and any other string hides it; a body that is not
        // a string changes nothing.
        if (message.body.is_string()) {
            setPillarHidden(message.body.as_string() != "true");
        }
    } else if (message.name == "backProfile") {
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
        }
    } else if (message.name == "openVideoUser" || message.name == "openVideoSearch") {
        openVideoFeed(message);
    }
}

int WebViewController::openVideoFeed(const platform::WKScriptMessage& message) {
    int pushed = 0;
    // Each request in the message pushes its own feed, in the order given, so the last one ends on
    // top. A message that yields no requests pushes nothing and returns 0.
    for (const auto& request : videoFeedRequests(message)) {
        VideoTalentInput input;
        input.videoID = request.videoID;
        input.videoIndex = request.index;
        input.videoType = request.videoType;
        input.clusterName = "";
        pushShortVideoFeed(this, std::move(input));
        ++pushed;
    }
    return pushed;
}

void WebViewController::shareText(const std::string& text) {
    auto sheet = std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text});
    present(sheet, true);
}

void WebViewController::closeButtonAction(platform::UIBarButtonItem*) {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    // A page may have been presented or pushed, so closing tries both ways.
    dismiss(true);
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
    // Undoes the hiding that viewWillAppear() applies when the opening asks for it.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

// The browser's address is not used: sign-in starts from this page, which stays as it is.
void WebViewController::doLoginWithFirstUrl(const std::string&) {
    didTapSignInButton(*this);
}

void WebViewController::doRegister() {
    pushRegistration(*this);
}

} // namespace orvo
