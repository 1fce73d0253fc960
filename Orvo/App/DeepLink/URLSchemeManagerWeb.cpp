/*
 * Opens the links that lead to web content or to another pillar. News and games switch the pillar
 * and then hand over the page address through notifications; the special link and the radio pillar
 * each wait on a timer of their own; the trending page is pushed at once. The delayed blocks hold
 * screens weakly, so one released during the wait is skipped.
 */
#include "App/DeepLink/URLSchemeManager.hpp"

#include "App/DeepLink/DeepLinkNeeds.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/OpenLineupWebLink.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

namespace {

// After `delay`: the pillar switch, then the two notifications that hand the page to it.
void openDetailPage(const std::weak_ptr<PillarViewController>& pillar, PillarType type, double delay,
                    const std::string& urlDetail) {
    // Worked out before the wait, so the block owns a finished string and does not depend on the
    // caller's argument.
    const std::string address = newsPageAddress(urlDetail);
    platform::RunLoop::main().asyncAfter(delay, [pillar, type, address] {
        // The switch comes first because a notification reaches only observers registered when it
        // is posted, and the switch may be what creates them. Without a container both
        // notifications still go out.
        if (auto container = pillar.lock()) {
            switchPillar(*container, type);
        }
        auto& center = platform::NotificationCenter::defaultCenter();
        center.post(kPushNotifAlreadyLoaded);
        center.post(kDetailPushNotifNews, platform::UserInfo{{"url", address}});
    });
}

} // namespace

void URLSchemeManager::routeWebPages(DeepLinkRoute route, const Context& context) {
    const auto& query = context.query;
    switch (route) {
    case DeepLinkRoute::news:
    case DeepLinkRoute::game:
        if (auto url = textParameter(query, neededName(route))) {
            openDetailPage(context.pillar,
                           route == DeepLinkRoute::news ? PillarType::news : PillarType::games, 1.0, *url);
        }
        break;
    case DeepLinkRoute::special:
        if (auto url = textParameter(query, neededName(route))) {
            // An empty optional never equals a string, so a missing parameter gives false, and so
            // does any text other than "true", such as "1".
            const bool mandatoryLogin = textParameter(query, "mandatory_login") == "true";
            const std::string displayType = textParameter(query, "display_type").value_or("");
            // The block keeps a raw pointer to the router, which is the static object behind
            // shared() and so still exists when the timer fires. The root has no such guarantee
            // and is captured weakly.
            platform::RunLoop::main().asyncAfter(2.0, [this, root = context.root,
                                                       address = appendingQueryItems(*url, {{"q", ""}}),
                                                       mandatoryLogin, displayType] {
                if (auto screen = root.lock()) {
                    openLineupWebLink(address, mandatoryLogin, displayType, this, *screen);
                }
            });
        }
        break;
    case DeepLinkRoute::fenno:
        platform::RunLoop::main().asyncAfter(1.0, [pillar = context.pillar] {
            if (auto container = pillar.lock()) {
                switchPillar(*container, PillarType::radio);
            }
        });
        break;
    // The braces limit the local's scope; without them the jump to default would cross its
    // initialisation and not compile.
    case DeepLinkRoute::trending: {
        auto trending = std::make_shared<TrendingWebViewController>();
        trending->isTrending = true;
        trending->urlLink = newsPageAddress(newsWebBase());
        trending->isHiddenNav = false;
        pushScreen(context.root.lock().get(), trending, false);
        break;
    }
    default:
        break;
    }
}

} // namespace orvo
