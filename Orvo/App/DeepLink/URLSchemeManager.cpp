/*
 * Turns the waiting link into a route and hands it to the group of handlers that serves it.
 * route() records the link, clears the navigation stack, gathers a Context and lets act() choose
 * between the screen, player, web and short-video handlers. The Context refers to screens weakly
 * because some handlers finish their work after a delay, when a screen may already be gone.
 */
#include "App/DeepLink/URLSchemeManager.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>

namespace orvo {

URLSchemeManager& URLSchemeManager::shared() {
    static URLSchemeManager instance;
    // Initialising a static makes the registration happen once, on the first call; later calls
    // skip it.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void URLSchemeManager::route() {
    if (!_URL) {
        return;
    }
    const platform::URL url = *_URL;
    // Recorded before the checks below, so a link that opens nothing is still listed in
    // routedURLs().
    routed_.push_back(url);
    auto* delegate = AppDelegate::current();
    if (url.host().empty() || !delegate || !delegate->pillarVc) {
        return;
    }
    auto* navigation = delegate->pillarVc->navigationController();
    if (!navigation) {
        return;
    }
    // The route word is looked up only later, so a link with an unknown last component still
    // clears the stack.
    clearNavigation(*navigation);

    Context context;
    context.navigation =
        std::dynamic_pointer_cast<platform::UINavigationController>(navigation->shared_from_this());
    // front() is undefined on an empty stack, hence the check. The pillar stays empty when the
    // root is of another class.
    if (!navigation->viewControllers().empty()) {
        const auto& root = navigation->viewControllers().front();
        context.root = root;
        context.pillar = std::dynamic_pointer_cast<PillarViewController>(root);
    }
    context.query = parseDeepLinkQuery(url.query());
    context.signedIn = ProfileStore::isSignedIn();

    const std::string word = url.lastPathComponent();
    auto route = deepLinkRoute(word);
    if (!route) {
        return;
    }
    std::cout << "urlPath :" << word << '\n';
    act(*route, context);
}

void URLSchemeManager::act(DeepLinkRoute route, const Context& context) {
    switch (route) {
    case DeepLinkRoute::login:
    case DeepLinkRoute::register_:
    case DeepLinkRoute::qrcode:
    case DeepLinkRoute::editprofile:
    case DeepLinkRoute::programs:
    case DeepLinkRoute::explores:
    case DeepLinkRoute::livetv:
    case DeepLinkRoute::liveevent:
        routeScreens(route, context);
        break;
    case DeepLinkRoute::trailer:
    case DeepLinkRoute::episode:
    case DeepLinkRoute::extra:
    case DeepLinkRoute::clip:
    case DeepLinkRoute::livecatchup:
        routePlayers(route, context);
        break;
    case DeepLinkRoute::news:
    case DeepLinkRoute::special:
    case DeepLinkRoute::fenno:
    case DeepLinkRoute::trending:
    case DeepLinkRoute::game:
        routeWebPages(route, context);
        break;
    case DeepLinkRoute::story:
        break;
    case DeepLinkRoute::watchcatchup:
        std::cout << "not defined\n";
        break;
    // Takes every route not listed above, so a new enumerator lands here without a compiler
    // warning; routeShortVideo ignores the ones it has no case for.
    default:
        routeShortVideo(route, context);
        break;
    }
}

void URLSchemeManager::reset() {
    _URL.reset();
    routed_.clear();
}

void URLSchemeManager::doLoginWithFirstUrl(const std::string& url) {
    (void)url;
}

void URLSchemeManager::doRegister() {}

} // namespace orvo
