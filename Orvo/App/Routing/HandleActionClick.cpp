/*
 * Turns a permalink into a screen by splitting its path at the slashes and choosing on the first
 * word after the leading slash. The remaining pieces are read by position as ids, titles and
 * channels. Most screens are pushed on the navigation controller of `vc`, while the news home and
 * news links opened outside a sub-category are announced by notification instead. The private
 * openers rely on handleClick having ruled out an empty permalink, since several dereference it
 * unchecked.
 */
#include "App/Routing/HandleActionClick.hpp"

#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <iostream>

namespace orvo {

namespace {

// The permalink's path: of the address when it is one, else the text before any query or fragment.
std::string permalinkPath(const std::string& permalink) {
    // The path stays percent-encoded, so an escaped slash inside a title doesn't produce an extra
    // piece and shift the positions after it.
    if (auto url = platform::URL::parse(permalink)) {
        return url->percentEncodedPath();
    }
    return permalink.substr(0, permalink.find_first_of("?#"));
}

// Lets callers read optional positions without checking the size. The result refers into `pieces`,
// or to a static empty string, so it must not outlive the vector.
const std::string& piece(const std::vector<std::string>& pieces, std::size_t index) {
    static const std::string empty;
    return index < pieces.size() ? pieces[index] : empty;
}

// Text that has no integer value becomes 0, and the screen is still opened, with id 0.
std::int64_t integerOrZero(const std::string& text) {
    return integerValue(text).value_or(0);
}

// The match is exact; a channel other than these three lands on tab "1".
std::string channelTab(const std::string& channel) {
    if (channel == "kavi")
        return "2";
    if (channel == "pelo")
        return "3";
    if (channel == "varo")
        return "4";
    return "1";
}

// The link is either a complete news address or the bare word "home", so a receiver has to tell
// the two apart.
void postChangeToNews(const std::string& link) {
    platform::NotificationCenter::defaultCenter().post(kUpdateChangePilarToNews,
                                                       platform::UserInfo{{"link", link}});
}

} // namespace

HandleActionClick::HandleActionClick(std::shared_ptr<platform::UIViewController> vc,
                                     std::optional<std::string> permalink, bool isSubCategory,
                                     SmartWKWebViewControllerDelegate* delegate)
    : vc(std::move(vc)), permalink(std::move(permalink)), isSubCategory(isSubCategory), delegate(delegate) {}

void HandleActionClick::handleClick() {
    const std::string link = permalink.value_or("");
    const auto pieces = splitText(permalinkPath(link), '/');
    std::cout << "masuk ke action click handle\n";
    if (link.empty()) {
        std::cout << "Permalink is empty\n";
        return;
    }
    // The leading slash makes piece 0 empty, so the section is piece 1. A bare "news" without a
    // slash has one piece and is ignored.
    if (pieces.size() < 2) {
        return;
    }
    const std::string& first = pieces[1];
    if (first == "news") {
        // "/news/a/b" splits into four pieces and counts as a page by length alone; "/news" by
        // itself goes to the news home.
        if (piece(pieces, 2) == "detail" || piece(pieces, 2) == "topic" || pieces.size() == 4) {
            openNewsPage(pieces);
        } else {
            openNewsHome();
        }
    } else if (first == "programs") {
        const std::string& kind = piece(pieces, 4);
        if (pieces.size() >= 5 && (kind == "clip" || kind == "extra" || kind == "episode")) {
            openPlayerDetail(pieces);
        } else {
            push(ProgramDetailController::instantiate(integerOrZero(piece(pieces, 2)), TypeAnalytic::home));
        }
    } else if (first == "live-event" || first == "missed-event") {
        auto event = LiveEventNewViewController::instantiate(integerOrZero(piece(pieces, 2)),
                                                             LiveEventType::liveEvent, true);
        event->setHidesBottomBarWhenPushed(true);
        push(event);
    } else if (first == "tv") {
        // "/tv/kavi" has three pieces and opens the live channel; "/tv/kavi/55" has four and opens
        // catch-up item 55.
        openLiveTv(pieces, pieces.size() != 3);
    } else if (first == "competitions") {
        if (pieces.size() >= 3 && pieces[2] == "detail") {
            openCompetitionDetail(pieces);
        } else {
            openShortVideo(pieces);
        }
    }
}

void HandleActionClick::openNewsPage(const std::vector<std::string>& pieces) {
    // Four pieces select the home form of the page, which gets the header and page items; other
    // lengths get isNewR instead.
    const bool home = pieces.size() == 4;
    // The session's tokens and the device id go only to the service's own hosts.
    std::vector<QueryItem> query{{"platform", "ios"}};
    if (home) {
        query.emplace_back("header", "0");
        query.emplace_back("page", "home");
    }
    query.push_back(QueryItem::credential("token", Defaults::get(DefaultsKeys::tokenNews).value_or("")));
    query.push_back(QueryItem::credential("idfa", deviceIdentifier()));
    query.push_back(QueryItem::credential("core_token", Defaults::get(DefaultsKeys::token).value_or("")));
    if (!home) {
        query.emplace_back("isNewR", "true");
    }
    const std::string link = appendingQueryItems(*permalink, query);
    if (!isSubCategory) {
        postChangeToNews(link);
        return;
    }
    auto page = std::make_shared<TrendingWebViewController>();
    page->isTrending = false;
    page->urlLink = link;
    page->isHiddenNav = true;
    page->isFromSubCategory = true;
    if (home) {
        // The notification waits until the dismissal has been started. The link is captured by
        // value because the lambda runs after this method has returned.
        dismissLater([link] { postChangeToNews(link); });
    } else {
        push(page);
    }
}

// Within a sub-category the dismissal is only scheduled here, so the notification goes out before
// it.
void HandleActionClick::openNewsHome() {
    if (isSubCategory) {
        dismissLater();
    }
    postChangeToNews("home");
}

void HandleActionClick::openPlayerDetail(const std::vector<std::string>& pieces) {
    // Unchecked access: the caller must have made sure that there are at least five pieces.
    const std::string& kind = pieces[4];
    PlayerDetailInput input;
    // Counted in the whole address, where the scheme, an empty piece and the host come first, so
    // piece 7 is piece 5 of the path: "/programs/12/name/clip/345" gives 345.
    input.id = integerOrZero(piece(splitText(*permalink, '/'), 7));
    input.titleString = piece(pieces, 3);
    input.contentType = kind;
    // Kept optional, unlike the id above, so an unreadable programme number stays distinct from 0.
    input.programID = integerValue(piece(pieces, 2));
    input.typeAnalytic = TypeAnalytic::home;
    // An extra selects tab 1, a clip tab 2 and an episode tab 0.
    input.tabSelected = kind == "extra" ? 1 : kind == "clip" ? 2 : 0;
    input.isFromActionCLick = true;
    input.clusterName = clusterName.value_or("");
    auto detail = ModuleBuilder::createPlayerDetailModule(std::move(input));
    // The fade is attached before the push, which is then made without animation so that the
    // standard slide doesn't run as well.
    if (auto* navigation = vc ? vc->navigationController() : nullptr) {
        addViewTransition(*navigation, "fade", 0.3);
    }
    push(detail, false);
}

void HandleActionClick::openLiveTv(const std::vector<std::string>& pieces, bool catchUp) {
    const std::string tab = channelTab(pieces.size() > 2 ? pieces[2] : "1");
    // Stays empty for live viewing, which keeps it distinct from a catch-up id that was read as 0.
    std::optional<std::int64_t> openedCatchUp;
    if (catchUp) {
        openedCatchUp = integerOrZero(piece(pieces, 3));
        // The date follows "?date=" in the seventh "/"-separated piece of the whole permalink.
        const std::string marker = "?date=";
        // Copied rather than bound by reference, because the split vector is destroyed at the end
        // of this statement.
        const std::string part = piece(splitText(*permalink, '/'), 6);
        if (auto at = part.find(marker); at != std::string::npos) {
            platform::DateFormatter reader("yyyy-MM-dd");
            if (auto day = reader.date(part.substr(at + marker.size()))) {
                platform::DateFormatter writer("dd MMMM yyyy");
                // The fixed locale keeps the month name in English whatever the device's language.
                // If no date can be read, the stored one is left as it was.
                writer.setLocale(platform::Locale("en_US_POSIX"));
                Defaults::set(DefaultsKeys::selectedDate, writer.string(*day));
            }
        }
    }
    // Stored before the screen is made, so the new channel is already in place when that screen
    // starts up.
    Defaults::set(DefaultsKeys::selectedChannel, tab);
    push(LiveTVViewController::instantiate(tab, isSubCategory, openedCatchUp));
}

void HandleActionClick::openCompetitionDetail(const std::vector<std::string>& pieces) {
    auto detail =
        ModuleBuilder::createTalentComDetailModuleWithCompetitionId(integerOrZero(piece(pieces, 3)));
    detail->setHidesBottomBarWhenPushed(true);
    push(detail);
    auto& defaults = platform::UserDefaults::standard();
    // Set after the push, so code that runs during the push still finds the earlier value.
    defaults.setBool(PlainDefaultsKeys::fromDividIdod, true);
    defaults.synchronize();
}

void HandleActionClick::openShortVideo(const std::vector<std::string>& pieces) {
    VideoTalentInput input;
    // "/competitions/7/name/55" gives video 55.
    input.videoID = integerOrZero(piece(pieces, 4));
    input.videoType = "video";
    input.clusterName = clusterName.value_or("");
    auto video = ModuleBuilder::createVideoTalentModule(std::move(input));
    video->setHidesBottomBarWhenPushed(true);
    push(video);
}

void HandleActionClick::push(std::shared_ptr<platform::UIViewController> screen, bool animated) {
    // Without `vc`, or when it isn't inside a navigation controller, the screen is dropped
    // silently.
    if (auto* navigation = vc ? vc->navigationController() : nullptr) {
        navigation->pushViewController(std::move(screen), animated);
    }
}

void HandleActionClick::dismissLater(std::function<void()> then) {
    // The lambda holds its own reference to the screen, not to this object, which may be gone
    // after the 0.2 seconds.
    platform::RunLoop::main().asyncAfter(0.2, [screen = vc, then] {
        auto* window = screen && screen->isViewLoaded() ? screen->view()->window() : nullptr;
        if (window && window->rootViewController()) {
            window->rootViewController()->dismiss(true);
        }
        // Runs even if the screen had no window to dismiss from, and doesn't wait for the
        // dismissal's animation to end.
        if (then) {
            then();
        }
    });
}

} // namespace orvo
