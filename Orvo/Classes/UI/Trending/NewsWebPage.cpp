/*
 * Runs one web view for two kinds of page and decides what it loads and where each navigation
 * goes. loadView builds the view and its script handlers, viewDidLoad adds the presenter and the
 * observers, and viewWillAppear loads urlLink, the address the loading methods share. When no news
 * token is stored, loadNewsWithTokens asks the presenter, whose answer arrives in
 * didReceiveNewsToken and goes on to openNewsPage. A pushed address waits in urlPushNotif until a
 * load has finished. isTapped carries a tap from the recognizer to the navigation decision.
 */
#include "Classes/UI/Trending/NewsWebPage.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/RunningContainer.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "App/Routing/WebPageSharedRows.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Network/ReachabilityConnection.hpp"
#include "Core/Network/WebAddress.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/web/HTTPCookieStorage.hpp"
#include "platform/web/SFSafariViewController.hpp"

#include <cstdio>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

constexpr const char* kUpdateTokenNews = "updateTokenNews";
// Both observed and posted here: didFinishNavigation posts it with the stored address, so a pushed
// address that came too early gets a second chance.
constexpr const char* kDetailPushNotifNews = "detailPushNotifNews";
// Its observer sets isPushNotifAlreadyLoaded to false, which arms the page: the next finished load
// then replays urlPushNotif.
constexpr const char* kPushNotifAlreadyLoaded = "pushNotifAlreadyLoaded";
constexpr const char* kUpdatePageToHomeAfterLogin = "updatePageToHomeAfterLogin";

// A missing token reads as empty text, which loadNewsWithTokens takes as the sign to ask for one.
std::string storedNewsToken() {
    return Defaults::get(DefaultsKeys::tokenNews).value_or("");
}

std::string storedAccessToken() {
    return Defaults::get(DefaultsKeys::token).value_or("");
}

// Case-sensitive, and an empty `part` counts as found.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

NewsWebPage::NewsWebPage(Kind kind, std::string nibName) : UIViewController(std::move(nibName)), kind_(kind) {
    progress.view()->setAccessibilityIdentifier("news.progress");
}

// The observers are taken off the notification center here, since the default center outlives the
// page.
NewsWebPage::~NewsWebPage() {
    for (auto& token : observers_) {
        token.remove();
    }
    if (kind_ == Kind::news) {
        std::printf("deinit TrendingWebViewController\n");
    }
}

void NewsWebPage::loadView() {
    platform::WKWebViewConfiguration configuration;
    configuration.javaScriptEnabled = true;
    auto& controller = *configuration.userContentController;
    controller.addScriptMessageHandler(this, "shareButtonIOS");
    if (kind_ == Kind::news) {
        controller.addScriptMessageHandler(this, "backButtonIOS");
    }
    // Set before the web view exists, so no page can load ahead of the limit on who may send
    // script messages.
    controller.setAllowedOrigins(serviceWebOrigins());
    webView = std::make_shared<platform::WKWebView>(platform::UIScreen::main().bounds(), configuration);
    webView->setAccessibilityIdentifier(kind_ == Kind::news ? "news.page" : "partner.page");
    webView->setNavigationDelegate(this);
    webView->setBackgroundColor(palette::darkGrey);
    setView(webView);
}

void NewsWebPage::viewDidLoad() {
    UIViewController::viewDidLoad();
    presenter = std::make_shared<TrendingWebViewPresenter>(this);
    observeNotifications();
    loadUrlLink();
    // Remembers whether the page began offline; viewWillAppear reads a false value as the cue to
    // load the link again once there is a network.
    firstConnection = ReachabilityConnection::isConnectedToNetwork();
    // The partner page is laid out once, here; the news page does it at each appearance instead.
    if (kind_ == Kind::partnerMusic) {
        setupLayout();
    }
}

void NewsWebPage::observeNotifications() {
    auto& center = platform::NotificationCenter::defaultCenter();
    // The observers hold the page weakly, so the notification center neither keeps it alive nor
    // calls into it once it is gone.
    platform::WeakRef<NewsWebPage> self = this;
    observers_.push_back(center.addObserver(kUpdateTokenNews, [self](const platform::Notification&) {
        if (auto* page = self.get()) {
            page->loadNewsWithTokens();
        }
    }));
    observers_.push_back(center.addObserver(kDetailPushNotifNews, [self](const platform::Notification& note) {
        if (auto* page = self.get()) {
            page->detailPushNotifNews(note);
        }
    }));
    observers_.push_back(center.addObserver(kPushNotifAlreadyLoaded, [self](const platform::Notification&) {
        if (auto* page = self.get()) {
            page->isPushNotifAlreadyLoaded = false;
        }
    }));
    observers_.push_back(
        center.addObserver(kUpdatePageToHomeAfterLogin, [self](const platform::Notification&) {
            if (auto* page = self.get()) {
                page->backAfterLogin();
            }
        }));
}

// Reloads with the new session, then clears the way back: a presented sheet is dismissed and the
// page leaves its navigation stack.
void NewsWebPage::backAfterLogin() {
    if (kind_ == Kind::partnerMusic) {
        // The partner address carries the session: after sign-in or sign-out it is built again
        // with the token stored now.
        urlLink = appendingQueryItems(
            partnerPageUrl(), {{"platform", "ios"}, QueryItem::credential("token", storedAccessToken())});
    }
    // The partner page takes this path too: openNewsPage keeps an urlLink that is already set, so
    // the address built above is the one loaded.
    loadNewsWithTokens();
    if (presentedViewController()) {
        dismiss(true);
    }
    // Pops only when this page is on top with another below it; otherwise the pop would remove
    // some other screen or find nothing to go back to.
    if (auto* navigation = navigationController();
        navigation && navigation->topViewController() == this && navigation->viewControllers().size() > 1) {
        navigation->popViewController(true);
    }
}

// May run repeatedly: the bar, the panel and the recognizer are each added once, behind their own
// check, while the bar's frame is worked out afresh on each call.
void NewsWebPage::setupLayout() {
    auto root = view();
    const auto bounds = root->bounds();
    const auto screen = platform::UIScreen::main().bounds().size;
    const auto& progressView = progress.view();
    if (progressView->superview() != root.get()) {
        root->addSubview(progressView);
    }
    // The bar overhangs both sides by 2 points, hence the width + 4. Its offset below the safe
    // area scales with the screen width: 25 points at 414, about 22.6 at 375.
    progressView->setFrame(
        {-2, root->safeAreaInsets().top + screen.width * 25 / 414, bounds.size.width + 4, 5});
    root->bringSubviewToFront(progressView.get());

    if (!connectionWarningContainerView) {
        auto panel = std::make_shared<platform::UIView>(bounds);
        panel->setAccessibilityIdentifier("news.offline");
        panel->setBackgroundColor(palette::darkGrey);
        panel->setHidden(true);
        auto image = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_internet_connect"));
        // Sizes scale from a 414 x 896 screen. With bounds that wide, the icon sits at x = (414 -
        // 50) / 2 = 182 and y = 100, the title starts at 100 + 50 + 25 = 175 and the description
        // at 197 + 13 = 210, with a width of 414 - 2 * 55 = 304.
        image->setFrame({(bounds.size.width - 50) / 2, screen.height * 100 / 896, 50, 50});
        auto title = std::make_shared<platform::UILabel>();
        title->setText("No Internet Connection!");
        title->setTextColor(platform::UIColor::white());
        title->setFont(platform::UIFont::boldSystemFont(17));
        title->setTextAlignment(platform::NSTextAlignment::center);
        title->setFrame({5, image->frame().maxY() + 25, bounds.size.width - 10, 22});
        auto description = std::make_shared<platform::UILabel>();
        description->setText("Please check your connection, you seem to be offline");
        description->setTextColor(platform::UIColor::white());
        description->setFont(platform::UIFont::systemFont(15));
        description->setTextAlignment(platform::NSTextAlignment::center);
        description->setNumberOfLines(0);
        const double side = screen.width * 55 / 414;
        description->setFrame({side, title->frame().maxY() + 13, bounds.size.width - 2 * side, 40});
        panel->addSubview(image);
        panel->addSubview(title);
        panel->addSubview(description);
        root->addSubview(panel);
        connectionWarningContainerView = panel;
    }
    if (!tapRecognizer_) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        platform::WeakRef<NewsWebPage> self = this;
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* page = self.get()) {
                page->gotTap();
            }
        });
        // Lets the web content receive the touch as well; otherwise the recognized tap would
        // cancel it and links would not respond.
        tap->setCancelsTouchesInView(false);
        root->addGestureRecognizer(tap);
        tapRecognizer_ = tap;
    }
}

void NewsWebPage::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    setPillarHidden(false);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    // Has to come before the connection check below, which on a first appearance would otherwise
    // find no panel to show.
    if (kind_ == Kind::news) {
        setupLayout();
    }
    const bool connected = ReachabilityConnection::isConnectedToNetwork();
    if (connectionWarningContainerView) {
        connectionWarningContainerView->setHidden(connected);
    }
    // Happens once for a page that began offline: after the reload firstConnection is read again,
    // and once it is true this branch stays closed.
    if (!firstConnection && connected) {
        loadUrlLink();
        firstConnection = ReachabilityConnection::isConnectedToNetwork();
    }
    if (isFromActionClick && isTrending) {
        loadNewsWithTokens();
    } else {
        // On a return to the news page this replaces the blank page viewDidDisappear left behind,
        // as urlLink then holds the news home address. An empty urlLink loads nothing.
        loadURL(urlLink);
    }
    // The flag is cleared only while isTrending is set, so a page shown before that still gets its
    // first token load later.
    if (isFirstTime && isTrending) {
        loadNewsWithTokens();
        isFirstTime = false;
    }
    applyNavigationBar();
    if (kind_ == Kind::news && !isFromSubCategory) {
        selectPill(1);
    }
}

void NewsWebPage::applyNavigationBar() {
    platform::WeakRef<NewsWebPage> self = this;
    applyWebPageBar(*this, isHiddenNav, [self] {
        if (auto* page = self.get()) {
            page->closeButtonAction(nullptr);
        }
    });
    if (defaultNav) {
        setupNavigationBar(*this, titleNav, false, TypeAnalytic::other);
    }
}

void NewsWebPage::selectPill(int index) {
    selectContainerPill(index);
}

void NewsWebPage::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    // Ends the bar's timer, which would otherwise go on for a page no longer shown.
    progress.stop();
}

void NewsWebPage::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    if (kind_ != Kind::news || !webView) {
        return;
    }
    clearOwnWebsiteData();
    // Goes straight to the web view, because loadURL turns away anything but http and https.
    webView->load("about:blank", 60.0);
    resetNewsURL();
}

void NewsWebPage::clearOwnWebsiteData() {
    // Only the news site's own data goes: the rest of the app keeps its cookies.
    auto& cookies = platform::HTTPCookieStorage::shared();
    const auto news = platform::URL::parse(newsWebBase());
    // Without a readable base address there is no host to pick cookies by, so none are deleted.
    if (!news) {
        return;
    }
    for (const auto& cookie : cookies.cookiesForHost(news->host())) {
        cookies.deleteCookie(cookie);
    }
}

void NewsWebPage::loadUrlLink() {
    if (!urlLink.empty()) {
        loadURL(urlLink);
    }
}

// Addresses that do not parse or are not http(s) are dropped silently, so callers may pass an
// empty urlLink or urlPushNotif without checking first.
void NewsWebPage::loadURL(const std::string& address) {
    const auto url = platform::URL::parse(address);
    if (!url || (url->scheme() != "http" && url->scheme() != "https") || !webView) {
        return;
    }
    webView->load(address, 60.0);
}

void NewsWebPage::loadNewsWithTokens() {
    const std::string newsToken = storedNewsToken();
    if (newsToken.empty()) {
        // Before viewDidLoad there is no presenter, and the call then does nothing.
        if (presenter) {
            presenter->postTokenNews(storedAccessToken());
        }
        return;
    }
    openNewsPage(newsToken, storedAccessToken());
}

// "platform" and "header" stay first and side by side: the navigation decision recognizes the home
// address by the text "platform=ios&header" in its query.
std::string NewsWebPage::newsHomeAddress(const std::string& newsToken, const std::string& accessToken) {
    return appendingQueryItems(newsWebBase(), {{"platform", "ios"},
                                               {"header", "0"},
                                               QueryItem::credential("token", newsToken),
                                               QueryItem::credential("idfa", currentDeviceId()),
                                               QueryItem::credential("core_token", accessToken)});
}

// Builds the home address only when nothing else has claimed the page. With isFromPushNotif set
// and urlLink still empty, nothing is built and loadURL drops the empty address.
void NewsWebPage::openNewsPage(const std::string& newsToken, const std::string& accessToken) {
    if (!isFromPushNotif && !isFromUniversalLink && urlLink.empty()) {
        urlLink = newsHomeAddress(newsToken, accessToken);
    }
    std::printf("testting %s\n", kits::http::maskAddress(urlLink).c_str());
    loadURL(urlLink);
}

// Unlike openNewsPage, replaces whatever urlLink holds, so an article or search address does not
// come back at the next appearance.
void NewsWebPage::resetNewsURL() {
    urlLink = newsHomeAddress(storedNewsToken(), storedAccessToken());
}

void NewsWebPage::loadNewsSearch() {
    // Kept in urlLink, so a later viewWillAppear loads the search again until resetNewsURL
    // replaces it.
    urlLink = appendingQueryItems(newsWebBase() + "/search_v2",
                                  {{"platform", "ios"},
                                   QueryItem::credential("token", storedNewsToken()),
                                   QueryItem::credential("idfa", currentDeviceId()),
                                   QueryItem::credential("core_token", storedAccessToken()),
                                   {"section", "search"}});
    loadURL(urlLink);
}

void NewsWebPage::didReceiveNewsToken(const std::string& newsToken) {
    SessionService::storeNewsToken(newsToken);
    // Opens the page directly instead of through loadNewsWithTokens, so an answer without a token
    // does not set off another request.
    openNewsPage(newsToken, storedAccessToken());
}

void NewsWebPage::detailPushNotifNews(const platform::Notification& notification) {
    if (!notification.userInfo) {
        return;
    }
    const auto url = notification.userInfo->string("url");
    if (!url) {
        return;
    }
    // Stored before the checks: an address that cannot be loaded yet is kept for
    // didFinishNavigation to post again.
    urlPushNotif = *url;
    if (isPushNotifAlreadyLoaded || !progress.isFinishLoaded()) {
        return;
    }
    // Set before the delay, so a second notification or a finished load in the meantime does not
    // schedule another load.
    isPushNotifAlreadyLoaded = true;
    platform::WeakRef<NewsWebPage> self = this;
    // The delayed block gets its own copy; a newer notification may overwrite urlPushNotif while
    // it waits.
    const std::string address = urlPushNotif;
    platform::RunLoop::main().asyncAfter(kPushedAddressDelay, [self, address] {
        if (auto* page = self.get()) {
            page->loadURL(address);
        }
    });
}

void NewsWebPage::didStartProvisionalNavigation(platform::WKWebView&) {
    progress.start();
}

void NewsWebPage::didFinishNavigation(platform::WKWebView& view) {
    // Comes before the post below, because the handler gives up while the bar does not report a
    // finished load.
    progress.finish();
    // The blank page shown after leaving is no page a pushed address waits for.
    if (!isPushNotifAlreadyLoaded && view.url() != "about:blank") {
        platform::NotificationCenter::defaultCenter().post(kDetailPushNotifNews,
                                                           platform::UserInfo{{"url", urlPushNotif}});
    }
}

void NewsWebPage::didFailProvisionalNavigation(platform::WKWebView& view, const kits::http::Error& error) {
    didFailNavigation(view, error);
}

void NewsWebPage::didFailNavigation(platform::WKWebView&, const kits::http::Error& error) {
    // A failed load never fills the bar: its timer stops instead of running on at 95 %.
    progress.loadFailed(error);
}

void NewsWebPage::setPillarHidden(bool hidden) {
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(hidden);
    }
}

// The first matching rule wins, in this order: in-app browser, ads, App Store, share links, news,
// mail, everything else. Each path must call decisionHandler exactly once and then return, as
// WebKit requires one answer per navigation.
void NewsWebPage::decidePolicyForNavigationAction(platform::WKWebView&,
                                                  const platform::WKNavigationAction& action,
                                                  DecisionHandler decisionHandler) {
    if (action.url.empty()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    const WebAddress address =
        WebAddress::logged(action.url, "news page", static_cast<int>(action.navigationType));
    const std::string& host = address.host;
    const std::string& query = address.query;
    // Compares the whole query, so one more item in it prevents the match. There is no return
    // here: the rules below still have to answer for this navigation.
    if (query == "platform=null&idfa=null") {
        loadNewsWithTokens();
    }
    auto presentSafari = [this](const std::string& url) {
        if (auto sheet = platform::SFSafariViewController::make(url)) {
            // This style leaves the page's view in place beneath the sheet, so UIKit reports no
            // disappearance and the news page is not blanked.
            sheet->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
            present(sheet, true);
        }
    };
    if (contains(query, "open_in_apps_browser=true")) {
        presentSafari(address.absoluteString);
        isTapped = false;
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    // The empty checks matter: an address without a host would otherwise equal a setting that was
    // left empty.
    const bool adHost = (!settings_.adClickHost.empty() && host == settings_.adClickHost) ||
                        (!settings_.adServicesHost.empty() && host == settings_.adServicesHost) ||
                        contains(host, "ads") || contains(host, "googleads");
    if (adHost) {
        // The tap is read and used up at once. A tapped ad opens in the in-app browser, while ad
        // content the page loads by itself carries on inside the page.
        const bool tapped = isTapped;
        isTapped = false;
        if (tapped) {
            presentSafari(address.absoluteString);
            decisionHandler(WKNavigationActionPolicy::cancel);
        } else {
            decisionHandler(WKNavigationActionPolicy::allow);
        }
        return;
    }
    if (!settings_.appStoreWebHost.empty() && host == settings_.appStoreWebHost) {
        platform::UIApplication::shared().open(address.absoluteString);
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (auto decision = decideShareLink(settings_, address, isTapped,
                                        [this](const std::string& text) { shareText(text); })) {
        decisionHandler(*decision);
        return;
    }
    if (contains(address.absoluteString, "/news")) {
        if (contains(query, "platform=ios&idfa=" + currentDeviceId()) ||
            contains(query, "platform=ios&header")) {
            setPillarHidden(false);
        }
        // Runs after the check above and can overrule it: with three path components and the query
        // "platform=ios&header=0" the pillar bar is first shown, then hidden, because "page=home"
        // is absent. When no rule matches, the bar stays as it was.
        if (address.pathComponents.size() >= 3) {
            setPillarHidden(!contains(query, "page=home"));
        } else if (contains(query, "section=search") && contains(query, "platform=null")) {
            setPillarHidden(true);
        }
        isTapped = false;
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (auto decision = decideMailLink(address, isTapped)) {
        decisionHandler(*decision);
        return;
    }
    // An ordinary navigation uses up the tap too, so an old tap cannot make a later ad load look
    // like a click.
    isTapped = false;
    decisionHandler(WKNavigationActionPolicy::allow);
}

void NewsWebPage::didReceiveScriptMessage(platform::WKUserContentController&,
                                          const platform::WKScriptMessage& message) {
    if (message.name == "shareButtonIOS") {
        // The message must be an object with a text under "param"; any other shape is ignored, as
        // is a text that is no web address.
        if (!message.body.is_object()) {
            return;
        }
        const auto* param = message.body.as_object().if_contains("param");
        if (!param || !param->is_string()) {
            return;
        }
        const std::string address(param->as_string());
        if (platform::isWebAddress(address)) {
            platform::UIApplication::shared().open(address);
        }
    } else if (message.name == "backButtonIOS" && kind_ == Kind::news) {
        // Opened from a subcategory, the page was pushed, so back pops it; otherwise it sits among
        // the container's pills and back moves from pill 1, chosen in viewWillAppear, to pill 0.
        if (isFromSubCategory) {
            if (auto* navigation = navigationController()) {
                navigation->popViewController(false);
            }
            return;
        }
        selectPill(0);
    }
}

void NewsWebPage::shareText(const std::string& text) {
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{text}), true);
}

// The sender is not used, which lets the navigation bar's close handler pass null.
void NewsWebPage::closeButtonAction(platform::UIBarButtonItem*) {
    if (presentedViewController()) {
        dismiss(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// The address plays no part: the shared sign-in action only needs this page as its starting point.
void NewsWebPage::doLoginWithFirstUrl(const std::string&) {
    didTapSignInButton(*this);
}

void NewsWebPage::doRegister() {
    pushRegistration(*this);
}

} // namespace orvo
