/*
 * Decides where a tapped item leads by trying handlers in a fixed order: quiz, permalink, action,
 * home router. A handler that returns true ends the tap. openAction returns false after its web
 * actions, so such an item still reaches the home router as well. The router's page may be gone,
 * so the code that opens something from it checks the pointer first.
 */
#include "App/Routing/OpenLineupContent.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/Routing/HandleActionClick.hpp"
#include "App/Routing/OpenLineupWebLink.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/LiveQuiz/QuizItemOpening.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/URLComponents.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <array>
#include <string>
#include <string_view>

namespace orvo {

namespace {

// Compared whole and case-sensitively: "programs" matches, "program" and "Programs" do not.
constexpr std::array<std::string_view, 6> kPermalinkSections = {"news", "programs",     "live-event",
                                                                "tv",   "missed-event", "competitions"};

// The second piece of the permalink's path ("/programs/12" gives "programs"); empty when the
// permalink does not parse or its path has fewer than two pieces.
std::string permalinkSection(const std::string& permalink) {
    // A bare path ("/programs/12") is a relative reference: its path is the text before any
    // query or fragment.
    const auto components = platform::URLComponents::parse(permalink);
    // When parsing fails, the text is cut at the first "?" or "#", so "/programs/12?a=1" becomes
    // "/programs/12"; with neither character the whole text is kept.
    const std::string path =
        components ? components->path : permalink.substr(0, permalink.find_first_of("?#"));
    // A path without a leading slash, such as "programs/12", gives no section, and the permalink
    // is then not claimed.
    if (path.empty() || path.front() != '/') {
        return {};
    }
    // The search starts at 1 to skip the leading slash. In "/programs/12" the next slash is at 9,
    // so 8 characters from position 1 give "programs"; "/news" has no further slash and gives
    // "news".
    const auto end = path.find('/', 1);
    return path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

bool isPermalinkSection(const std::string& section) {
    for (const auto name : kPermalinkSections) {
        if (section == name) {
            return true;
        }
    }
    return false;
}

// Sends a missing content id as "0" and uses the content title for two of the event's values.
void logLiveEventClicked(const LandscapeLargeCollectionCellEntity& item) {
    AnalyticManager::shared().logHomepageLiveEventClicked(
        "N/A", eventValue(item.contentType), std::to_string(item.contentId.value_or(0)),
        eventValue(item.contentTitle), eventValue(item.contentTitle), "N/A", eventValue(item.potraitImage),
        eventValue(item.landscapeImage));
}

// Returns true when the permalink claims the tap, which is not a promise that a screen opened.
bool openPermalink(const LandscapeLargeCollectionCellEntity& item, SmartWKWebViewControllerDelegate* delegate,
                   bool isSubCategory, HomeNewRouter& router) {
    if (!isPermalinkSection(permalinkSection(item.permalink.value_or("")))) {
        return false;
    }
    auto* home = router.viewController.get();
    if (home == nullptr) {
        // The section already matched, so the tap ends here even with the home page gone, and the
        // item's action is not tried.
        return true;
    }
    // The action gets a shared pointer to the home page, so that page must itself be owned by a
    // shared_ptr for shared_from_this() to work.
    HandleActionClick action(home->shared_from_this(), item.permalink, isSubCategory, delegate);
    // Assigned before handleClick() so that the name is in place when the click is handled.
    action.clusterName = item.clusterName;
    action.handleClick();
    // An item with no action type compares unequal here, so it sends no live-event click.
    if (item.actionType == "live_event") {
        logLiveEventClicked(item);
    }
    return true;
}

// Without a home page or its navigation controller the screen passed in is simply dropped.
void push(HomeNewRouter& router, std::shared_ptr<platform::UIViewController> screen) {
    auto* home = router.viewController.get();
    if (home != nullptr && home->navigationController() != nullptr) {
        home->navigationController()->pushViewController(std::move(screen), true);
    }
}

// The web address of a "url", "special" or "open_browser" item. A "special" page gets the stored
// session token, but only on the service's own HTTPS hosts and encoded as a query value.
std::string webAddress(const LandscapeLargeCollectionCellEntity& item) {
    std::string address = item.link.value_or("");
    if (item.actionType == "special") {
        // With no stored token the address stays as the item gave it, and the page still opens.
        if (auto token = Defaults::get(DefaultsKeys::token)) {
            address = fillingOpenQueryItem(address, QueryItem::credential("token", *token));
        }
    }
    return address;
}

// The actions that open a screen of their own; true when the tap ends here.
bool openAction(const LandscapeLargeCollectionCellEntity& item, SmartWKWebViewControllerDelegate* delegate,
                HomeNewRouter& router) {
    // A missing action becomes empty text, which matches none of the branches, so the function
    // returns false.
    const std::string action = item.actionType.value_or("");
    auto* home = router.viewController.get();
    if (action == "genre") {
        // For a genre the link holds the genre id as text: "42" opens genre 42, while a missing or
        // non-numeric link gives 0.
        push(router, ExplorePagerViewController::instantiate(
                         integerValue(item.link.value_or("0")).value_or(0), TypeAnalytic::home));
        return true;
    }
    if (action == "scan_qr") {
        auto scanner = std::make_shared<QRCodeViewController>();
        scanner->setHidesBottomBarWhenPushed(true);
        push(router, scanner);
        return true;
    }
    if (action == "link") {
        if (home != nullptr) {
            auto page =
                std::make_shared<WebViewController>(WebPageOpening{.urlLink = item.link.value_or("")});
            // The page is presented rather than pushed, so it needs a navigation controller of its
            // own.
            auto navigation = std::make_shared<platform::UINavigationController>(page);
            navigation->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
            home->present(navigation, true);
        }
        // The action is recognised even when the home page is gone, so the tap must not go on to
        // the home router.
        return true;
    }
    // These actions, like "default" below, do not return true: control falls to the end of the
    // function and openLineupContent continues with the home router.
    if (action == "url" || action == "special" || action == "open_browser") {
        if (home != nullptr) {
            presentSmartWebView(*home, webAddress(item), true, delegate);
        }
    } else if (action == "default" && home != nullptr) {
        // Only the value 1 demands sign-in; a missing value or another number opens the page
        // without it.
        openLineupWebLink(item.link.value_or(""), item.mandatoryLogin.value_or(0) == 1,
                          item.displayType.value_or(""), delegate, *home);
    }
    return false;
}

// Rebuilds the item as a ContentTapItem whose id is the number in the link: "123" gives 123, and
// text that is not a number gives 0. urlLink stays empty, which in that struct means the item
// opens by type. The homepage title fills both the section title and the page title.
void openThroughHomeRouter(const LandscapeLargeCollectionCellEntity& item, HomeNewRouter& router) {
    ContentTapItem tap;
    tap.type = item.actionType.value_or("-");
    tap.id = integerValue(item.link.value_or("")).value_or(0);
    tap.title = item.programTitle.value_or("");
    tap.contentName = item.contentTitle.value_or("");
    tap.potraitImageUrl = item.potraitImage.value_or("");
    tap.landscapeImageUrl = item.landscapeImage.value_or("");
    tap.programId = std::to_string(item.programId.value_or(0));
    tap.programName = item.programTitle.value_or("");
    tap.genre = item.genre.value_or("");
    tap.homeSectionTitle = item.homepageTitle.value_or("");
    tap.homepageTitle = item.homepageTitle.value_or("");
    tap.typeAnalytic = TypeAnalytic::home;
    router.pushNavigationWithType(std::move(tap));
}

} // namespace

void openLineupContent(const LandscapeLargeCollectionCellEntity& item,
                       SmartWKWebViewControllerDelegate* delegate, bool isSubCategory,
                       HomeNewRouter& router) {
    // Tested before the permalink, so a quiz item that also carries one still opens as a quiz.
    // With the home page gone the tap ends without effect.
    if (item.contentType == "quiz") {
        if (auto* home = router.viewController.get()) {
            openQuizItem(item, *home);
        }
        return;
    }
    if (openPermalink(item, delegate, isSubCategory, router)) {
        return;
    }
    if (openAction(item, delegate, router)) {
        return;
    }
    openThroughHomeRouter(item, router);
}

} // namespace orvo
