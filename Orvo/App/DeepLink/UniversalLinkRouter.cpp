/*
 * Routes web links to native screens. route() checks the activity, splits the address into a Link,
 * clears the navigation stack and picks the short-video or the main-site branch by host. On the
 * main site the first path segment usually decides; whatever is not recognised ends on the home
 * tab, where the address opens as a web page unless it counts as the app's own. Link reads missing
 * segments as "" and missing numbers as 0, so the branches can index freely.
 */
#include "App/DeepLink/UniversalLinkRouter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/HandleActionClick.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "ScreenKit/Helpers/GlobalController.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace orvo {

namespace {

// Hosts are compared whole and without regard to case, so a longer host that merely contains a
// known one does not match. Two empty strings count as different, which keeps a blank configured
// host from matching a link without a host.
bool sameHost(std::string_view a, std::string_view b) {
    return !a.empty() && a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Asks for the production host whatever the build, and gives "" when the bundle has none.
std::string mainSiteBase() {
    auto host = platform::Bundle::main().serviceHost("www", "production");
    return host && !host->empty() ? "https://" + *host : "";
}

} // namespace

// The static string gives the out-of-range case something that can be returned by reference and
// outlives the call.
const std::string& UniversalLinkRouter::Link::c(std::size_t index) const {
    static const std::string empty;
    return index < components.size() ? components[index] : empty;
}

// An absent segment, an unreadable one and a real "0" all give 0, so callers cannot tell them
// apart.
std::int64_t UniversalLinkRouter::Link::integer(std::size_t index) const {
    return integerValue(c(index)).value_or(0);
}

// The production and the staging host are both tried whatever the build, so either one leads to
// the short-video routes.
bool UniversalLinkRouter::isShortVideoLink(const platform::URL& url) {
    const auto& bundle = platform::Bundle::main();
    for (const char* environment : {"production", "staging"}) {
        auto host = bundle.serviceHost("shortvideo-web", environment);
        if (host && sameHost(url.host(), *host)) {
            return true;
        }
    }
    return false;
}

bool UniversalLinkRouter::route(AppDelegate& app, const UserActivity& activity) {
    if (activity.activityType != UserActivity::browsingWeb || !activity.webpageURL) {
        return false;
    }
    auto url = platform::URL::parse(*activity.webpageURL);
    if (!url) {
        return false;
    }
    // hasPath tells an address that stops at the host from one that ends in "/", since c(1) is ""
    // for both.
    Link link{*url, {}, !url->percentEncodedPath().empty()};
    // The leading "/" is stored as "", which puts the first real segment at index 1. For
    // "/competitions/12/video/34" the components are "", "competitions", "12", "video" and "34",
    // so c(2) is "12" and integer(4) is 34.
    for (const auto& segment : url->pathComponents()) {
        link.components.push_back(segment == "/" ? std::string() : segment);
    }
    std::cout << "[AppDelegate1] path = " << url->path() << '\n'
              << "[AppDelegate] path = " << url->query().value_or("") << '\n'
              << url->absoluteString() << '\n';
    auto* navigation = app.pillarVc ? app.pillarVc->navigationController() : nullptr;
    // Checked before anything is cleared, so a refused link leaves the screens as they were. From
    // here on the branches may dereference the pillar container and its navigation controller.
    if (!navigation) {
        return false;
    }
    clearNavigation(*navigation);
    if (isShortVideoLink(*url)) {
        routeShortVideo(*app.pillarVc, link);
    } else {
        routeMainSite(*app.pillarVc, link);
    }
    return true;
}

// The tests run in order and the first match wins, so a link whose first segment is a permalink
// section is handed on whole, whatever follows it.
void UniversalLinkRouter::routeMainSite(PillarViewController& pillar, const Link& link) {
    static const std::vector<std::string> permalinkSections{"news", "programs",     "live-event",
                                                            "tv",   "missed-event", "competitions"};
    const std::string& c1 = link.c(1);
    auto* navigation = pillar.navigationController();
    if (!link.hasPath) {
        openHomePage(pillar, link);
    } else if (std::find(permalinkSections.begin(), permalinkSections.end(), c1) != permalinkSections.end()) {
        // The whole address, so that ids in the path and dates in the query reach the screen.
        HandleActionClick action(navigation->viewControllers().front(), link.url.absoluteString(), false,
                                 nullptr);
        action.handleClick();
    } else if (c1 == "trending") {
        clearNavigation(*navigation);
        auto trending = std::make_shared<TrendingWebViewController>();
        const auto& address = link.url.absoluteString();
        // The options extend an existing query or start a new one: an address ending in
        // "/trending?a=1" gets "&platform=ios&header=0", one ending in "/trending" gets
        // "?platform=ios&header=0".
        trending->urlLink = address + (link.url.query() ? "&" : "?") + "platform=ios&header=0";
        trending->isFromUniversalLink = true;
        trending->isHiddenNav = true;
        navigation->pushViewController(trending, true);
    } else if (link.components.size() > 1 && link.components.back() == "zezozavid") {
        // Decided by the last segment at whatever depth, provided no earlier test has claimed the
        // first segment.
        clearNavigation(*navigation);
        switchPillar(pillar, PillarType::games);
    } else if (c1 == "profile") {
        // "/profile/25" opens the page of user 25.
        pushScreen(&pillar, ModuleBuilder::createOtherUsersTalentModule(link.integer(2)), true);
    } else if (c1 == "terms-&-conditions" || c1 == "privacy-policy" || c1 == "contact-us" || c1 == "faq") {
        openAccountPage(pillar, c1);
    } else {
        openHomePage(pillar, link);
    }
}

// The page is pushed on the controller selected after the tab change, so the order is fixed:
// pillar, reset of the bar, tab 4, then the page. If the bar or the selected controller is
// missing, the link ends there.
void UniversalLinkRouter::openAccountPage(PillarViewController& pillar, const std::string& page) {
    switchPillar(pillar, PillarType::video);
    auto* tabBar = videoTabBar(pillar);
    if (!tabBar) {
        return;
    }
    resetVideoTabBar(*tabBar);
    tabBar->setSelectedIndex(4);
    auto* selected = tabBar->selectedViewController();
    if (!selected) {
        return;
    }
    const std::string base = mainSiteBase();
    auto& analytics = AnalyticManager::shared();
    if (page == "terms-&-conditions") {
        pushScreen(selected,
                   makeAccountWebPage("Terms & Conditions",
                                      base + "/terms-&-conditions?platform=ios&header=0", TypeAnalytic::tnc),
                   false);
        analytics.logAccountTncClicked();
    } else if (page == "privacy-policy") {
        pushScreen(selected,
                   makeAccountWebPage("Privacy Policy", base + "/privacy-policy?platform=ios&header=0",
                                      TypeAnalytic::privacyPolicy),
                   false);
        analytics.logAccountPrivacyPolicyClicked();
    } else if (page == "contact-us") {
        pushScreen(selected, std::make_shared<ContactUsViewController>(), false);
        analytics.logAccountContactUsClicked();
    } else {
        // The FAQ is reached by elimination. routeMainSite calls this method with four words only,
        // so a fifth added there would show the FAQ until it gets a branch here.
        pushScreen(selected, makeAccountWebPage("FAQ", base + "/faq?platform=ios&header=0", std::nullopt),
                   false);
    }
}

void UniversalLinkRouter::openHomePage(PillarViewController& pillar, const Link& link) {
    switchPillar(pillar, PillarType::video);
    auto* tabBar = videoTabBar(pillar);
    if (!tabBar) {
        return;
    }
    resetVideoTabBar(*tabBar);
    tabBar->setSelectedIndex(0);
    const auto& address = link.url.absoluteString();
    // For such an address the home tab is the whole answer and no web page is pushed over it.
    if (GlobalController::isOwnWebAddress(address)) {
        return;
    }
    // The cast gives null when the tab holds another kind of controller, and the link then also
    // ends at the home tab.
    auto* selected = dynamic_cast<platform::UINavigationController*>(tabBar->selectedViewController());
    if (!selected) {
        return;
    }
    auto page = std::make_shared<WebViewController>(
        WebPageOpening{.urlLink = address, .isHiddenNav = true, .defaultNav = true});
    pushScreen(selected, page, false);
}

} // namespace orvo
