/*
 * Joins a web view and a native player strip on one page and passes events between them. loadView
 * builds both and registers the script handlers, then viewDidLoad loads the opening's address.
 * Script messages arrive in didReceiveScriptMessage, which goes back, switches the pillar or hands
 * a decoded list to the mini player. Page navigations pass through
 * decidePolicyForNavigationAction, where isTapped, set by the tap recognizer, tells a user's tap
 * from a page's own move. miniPlayerHeight_ splits the view between page and strip.
 */
#include "Classes/UI/Radio/FennoWebViewController.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "App/Routing/WebPageSharedRows.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Radio/FennoSharePolicy.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Network/WebAddress.hpp"
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/WebPageProgressBar.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

constexpr double kProgressHeight = 2;

// The radio site's host, "" when its base does not parse.
std::string radioHost() {
    const auto base = platform::URL::parse(radioWebBase());
    return base ? base->host() : std::string();
}

} // namespace

FennoWebViewController::FennoWebViewController(WebPageOpening opening)
    : UIViewController("FennoWebViewController"), exculeType(fenno_share::initialExclusions()),
      miniPlayerView(std::make_shared<platform::UIView>()),
      miniPlayer(ModuleBuilder::createMiniRadioPlayerModule()), opening_(std::move(opening)) {
    registerPlainScreenNib(nibName());
    // The relay belongs to this page and stores these closures, so a strong capture would make the
    // page keep itself alive.
    platform::WeakRef<FennoWebViewController> self = this;
    browserRelay_->onLogin = [self](const std::string& url) {
        if (auto* page = self.get()) {
            page->doLoginWithFirstUrl(url);
        }
    };
    browserRelay_->onRegister = [self] {
        if (auto* page = self.get()) {
            page->doRegister();
        }
    };
    progress.view()->setAccessibilityIdentifier("radio.progress");
    miniPlayerView->setAccessibilityIdentifier("radio.miniContainer");
}

FennoWebViewController::~FennoWebViewController() = default;

void FennoWebViewController::loadView() {
    UIViewController::loadView();
    platform::WKWebViewConfiguration configuration;
    configuration.javaScriptEnabled = true;
    configuration.allowsInlineMediaPlayback = true;
    auto& controller = *configuration.userContentController;
    controller.addScriptMessageHandler(this, "FennoWebInterface");
    controller.addScriptMessageHandler(this, "backProfile");
    // Only the radio site's own pages, over HTTPS, talk to the app.
    const std::string host = radioHost();
    // With no host to name, the list holds an origin under the reserved name "invalid", which no
    // real site can have, so it matches no page.
    controller.setAllowedOrigins({host.empty() ? std::string("https://invalid.") : "https://" + host});
    webView = std::make_shared<platform::WKWebView>(view()->bounds(), configuration);
    webView->setAccessibilityIdentifier("radio.web");
    webView->setNavigationDelegate(this);
    webView->setBackgroundColor(palette::darkGrey);
    view()->addSubview(webView);
    // Last, because the container must lie above the web view, and because the layout it triggers
    // does nothing until webView is set.
    setupMiniPlayer();
}

// Follows the order view controller containment asks for: addChild, then the subview, then
// didMove. Height 0 first keeps the container hidden until a list needs it.
void FennoWebViewController::setupMiniPlayer() {
    view()->addSubview(miniPlayerView);
    setMiniPlayerHeight(0);
    addChild(miniPlayer);
    auto barView = miniPlayer->view();
    barView->setFrame({0, 0, view()->bounds().size.width, kMiniPlayerHeight});
    barView->setAutoresizingMask(platform::flexibleWidth);
    miniPlayerView->addSubview(barView);
    miniPlayerView->setClipsToBounds(true);
    miniPlayer->didMove(this);
}

void FennoWebViewController::setMiniPlayerHeight(double height) {
    miniPlayerHeight_ = height;
    miniPlayerView->setHidden(height <= 0);
    viewDidLayoutSubviews();
}

void FennoWebViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    if (!isViewLoaded() || !webView) {
        return;
    }
    const auto bounds = view()->bounds();
    // A view 800 high with the bar at 70 gives the page 730 and puts the bar at y 730; with the
    // bar at 0 the page gets all 800. The clamp keeps a view shorter than the bar from giving a
    // negative height: 50 - 70 becomes 0.
    webView->setFrame({0, 0, bounds.size.width, std::max(0.0, bounds.size.height - miniPlayerHeight_)});
    miniPlayerView->setFrame(
        {0, bounds.size.height - miniPlayerHeight_, bounds.size.width, miniPlayerHeight_});
    if (progress.view()->superview() == view().get()) {
        progress.view()->setFrame({0, 0, bounds.size.width, kProgressHeight});
    }
}

void FennoWebViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (!opening_.urlLink.empty()) {
        loadRadioPage(opening_.urlLink);
    }
    miniPlayer->delegate = this;
}

void FennoWebViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(opening_.isHiddenTabbar);
    }
    // Comes after the tab bar line because it may overrule it: with isHiddenNav set the tab bar is
    // shown again, whatever isHiddenTabbar says.
    applyNavigationBar();
    // messageBody starts as "true", so the pillar shows until the site says otherwise, and on a
    // return to this page the site's last word is applied again.
    setPillarHidden(messageBody != "true");
    auto& manager = RadioAvPlayerManager::shared();
    // The manager is shared, so a list left in it from an earlier visit brings the bar back
    // without a new message from the site.
    if (!manager.listRadio.empty()) {
        setMiniPlayerHeight(kMiniPlayerHeight);
        manager.startTimeObserver();
    } else {
        setMiniPlayerHeight(0);
    }
    setupProgressView();
}

void FennoWebViewController::applyNavigationBar() {
    platform::WeakRef<FennoWebViewController> self = this;
    applyWebPageBar(*this, opening_.isHiddenNav, [self] {
        if (auto* page = self.get()) {
            page->closeButtonAction();
        }
    });
    if (opening_.isHiddenNav) {
        if (auto* tabs = tabBarController()) {
            tabs->tabBar().setHidden(false);
        }
    }
    if (opening_.defaultNav) {
        setupNavigationBar(*this, opening_.titleNav, false, opening_.typeAnalytic);
    }
}

void FennoWebViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
}

void FennoWebViewController::setupProgressView() {
    platform::WeakRef<FennoWebViewController> self = this;
    showWebPageProgressBar(progress, *view(), webView.get(), tapRecognizer_, [self] {
        if (auto* page = self.get()) {
            page->gotTapWithGesture();
        }
    });
}

void FennoWebViewController::updateLoadProgress() {
    progress.tick();
}

// Marks the next navigation as the user's own. decidePolicyForNavigationAction clears the mark on
// a deeper radio page or on an address none of its earlier rules took.
void FennoWebViewController::gotTapWithGesture() {
    isTapped = true;
}

void FennoWebViewController::loadRadioPage(const std::string& url) {
    // radioPlayerDidFinish sets this flag, and one call uses it up, so the page on show is kept
    // once and the next call loads as usual.
    if (isBackFromPlayer) {
        isBackFromPlayer = false;
        return;
    }
    isBackFromPlayer = false;
    if (!platform::URL::parse(url) || !webView) {
        return;
    }
    loadedURL_ = appendingQueryItems(url, {{"platform", "ios"}, {"player", "native"}});
    webView->load(loadedURL_, 60.0);
}

void FennoWebViewController::handleRadioList(const std::string& body) {
    auto list = kits::json::decode<std::vector<RadioPlayerEntityModel>>(body);
    setMiniPlayerHeight(kMiniPlayerHeight);
    // The bar is already showing at this point. The empty list runs through the presenter to the
    // interactor, finds nothing to play and ends in the bar's alert, while the manager keeps the
    // list it had.
    if (!list) {
        std::printf("radio list: %s\n", list.error().describe().c_str());
        miniPlayer->loadAudioList({}, std::nullopt);
        return;
    }
    auto items = std::move(list.value());
    std::optional<std::int64_t> audioId;
    auto flagged = std::find_if(items.begin(), items.end(),
                                [](const RadioPlayerEntityModel& item) { return item.isFlaggedFirst(); });
    // Of the ids 11, 12 and 13 with 12 and 13 flagged, 12 is chosen. With no flag audioId stays
    // empty, the presenter's own search finds nothing either, and the alert shows.
    if (flagged != items.end()) {
        audioId = flagged->audioId;
    }
    miniPlayer->loadAudioList(std::move(items), audioId);
}

void FennoWebViewController::didReceiveScriptMessage(platform::WKUserContentController&,
                                                     const platform::WKScriptMessage& message) {
    if (message.name == "backProfile") {
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
        }
        return;
    }
    // Only strings count: a script that posts the boolean true, not the text "true", is ignored.
    if (message.name != "FennoWebInterface" || !message.body.is_string()) {
        return;
    }
    const std::string body(message.body.as_string());
    // The play list is logged by size: it is the site's data, not a diagnostic.
    std::printf("message.body = %s\n", body == "true" || body == "false"
                                           ? body.c_str()
                                           : ("(" + std::to_string(body.size()) + " bytes)").c_str());
    // Must come before the decoding, which would treat the word as a broken list and raise the
    // alert.
    if (body == "true" || body == "false") {
        messageBody = body;
        setPillarHidden(body == "false");
        return;
    }
    handleRadioList(body);
}

// Tries its rules in order: ad click, store link, radio site, social scheme; any of the first
// three that applies ends it. Each path calls decisionHandler exactly once, as WebKit requires.
void FennoWebViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                             const platform::WKNavigationAction& action,
                                                             DecisionHandler decisionHandler) {
    if (action.url.empty()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    const WebAddress address = WebAddress::parse(action.url);
    if (auto decision = decideAdClick(*this, settings_, address, isTapped, browserRelay_.get())) {
        decisionHandler(*decision);
        return;
    }
    if (auto decision = decideStoreLink(settings_, address, isTapped)) {
        decisionHandler(*decision);
        return;
    }
    const std::string host = radioHost();
    // Without the empty check, an unparsable radio base would make addresses that have no host
    // count as the radio site.
    if (!host.empty() && address.host == host) {
        if (address.pathComponents.size() > 1) {
            setPillarHidden(false);
            isTapped = false;
        }
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (address.scheme == "facebook" || address.scheme == "whatsapp" || address.scheme == "twitter") {
        shareLink(action.url);
    }
    isTapped = false;
    decisionHandler(WKNavigationActionPolicy::allow);
}

void FennoWebViewController::shareLink(const std::string& url) {
    const WebAddress address = WebAddress::parse(url);
    exculeType = fenno_share::extendedExclusions(exculeType, address.scheme);
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{fenno_share::sharedText(address.query)});
    sheet->setExcludedActivityTypes(exculeType);
    platform::WeakRef<FennoWebViewController> self = this;
    // Presenting waits for a later turn of the main loop, after the navigation decision has been
    // given. The closure holds the sheet, which has no other owner by then, but holds the page
    // weakly.
    platform::RunLoop::main().async([self, sheet] {
        if (auto* page = self.get()) {
            page->present(sheet, true);
        }
    });
}

void FennoWebViewController::didStartProvisionalNavigation(platform::WKWebView&) {
    progress.start();
}

void FennoWebViewController::didFinishNavigation(platform::WKWebView&) {
    progress.finish();
}

void FennoWebViewController::setPillarHidden(bool hidden) {
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(hidden);
    }
}

void FennoWebViewController::radioPlayerDidFinish() {
    isBackFromPlayer = true;
    RadioAvPlayerManager::shared().startTimeObserver();
}

void FennoWebViewController::doRegister() {
    pushRegistration(*this);
}

void FennoWebViewController::doLoginWithFirstUrl(const std::string&) {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void FennoWebViewController::closeButtonAction() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    // A presented page goes by the dismissal, a pushed one by the pop, so both are tried.
    dismiss(true);
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
