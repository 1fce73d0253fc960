/*
 * Turns a message's type text into at most one screen through a single chain of comparisons. Named
 * types come first, and the web address is looked at only when none of them matches. Opening goes
 * through pushScreen or presentScreen, which receive the starting screen as a pointer.
 */
#include "App/Routing/OpenStickyMessage.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/Environment.hpp"

namespace orvo {

namespace {

bool isWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

std::shared_ptr<WebViewController> stickyWebPage(std::string address) {
    return std::make_shared<WebViewController>(WebPageOpening{.urlLink = std::move(address)});
}

} // namespace

void openStickyMessage(platform::UIViewController& screen, const std::optional<std::string>& type,
                       std::optional<std::int64_t> contentId, const std::optional<std::string>& webviewURL) {
    // A missing type becomes empty text and can only reach the web-address branch; a missing id
    // becomes 0 and is passed on as such.
    const std::string kind = type.value_or(std::string());
    const std::int64_t id = contentId.value_or(0);
    if (kind == "program") {
        pushScreen(&screen, ProgramDetailController::instantiate(id, TypeAnalytic::home), false);
    } else if (kind == "episode" || kind == "clip" || kind == "extra") {
        // Three kinds share this branch, so the kind itself goes along to tell the player which
        // one it is opening.
        presentScreen(&screen, ModuleBuilder::createNPlayerModuleWithContent(id, "", "", kind));
    } else if (kind == "live_streaming" || kind == "live_event") {
        auto event = LiveEventNewViewController::instantiate(
            id, kind == "live_streaming" ? LiveEventType::liveEvent : LiveEventType::missedEvent, false);
        pushScreen(&screen, event, true);
    } else if (kind == "fenno") {
        pushScreen(&screen, stickyWebPage(radioWebBase()), false);
    } else if (kind == "news") {
        auto news = std::make_shared<TrendingWebViewController>();
        // The page's fields are filled in before the push, so they are set by the time it is
        // shown.
        news->isTrending = true;
        news->urlLink = newsPageAddress(newsWebBase());
        news->isHiddenNav = true;
        // The address is declared inside the condition, so it exists only for this branch; a
        // missing one is empty and opens nothing.
        pushScreen(&screen, news, false);
    } else if (const std::string address = webviewURL.value_or(std::string()); isWebAddress(address)) {
        pushScreen(&screen, stickyWebPage(address), false);
    }
}

} // namespace orvo
