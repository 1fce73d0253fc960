#pragma once

#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/DeepLink/DeepLinkRoute.hpp"
#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "platform/foundation/URL.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class UINavigationController;
class UIViewController;
} // namespace platform

namespace orvo {

class PillarViewController;

// Notifications a news or games link posts (default centre).
inline constexpr const char* kPushNotifAlreadyLoaded = "pushNotifAlreadyLoaded";
inline constexpr const char* kDetailPushNotifNews = "detailPushNotifNews"; // "url": text

// The router of the app's own URL scheme. It holds the one link waiting to be routed, which only
// URLCallbackHandler writes, and routes it on the pillar container on screen: whatever is
// presented is dismissed and the root navigation controller popped first, then the link's last
// path component picks the route and its query the parameters.
class URLSchemeManager : public SmartWKWebViewControllerDelegate {
public:
    static URLSchemeManager& shared();

    // The link waiting to be routed.
    std::optional<platform::URL> _URL;

    void route();

    // Every link route() was asked to route, in order.
    const std::vector<platform::URL>& routedURLs() const { return routed_; }
    // Forgets the waiting link and the routed ones (between tests).
    void reset();

    // The in-app browser's requests: nothing to do here.
    void doLoginWithFirstUrl(const std::string& url) override;
    void doRegister() override;

private:
    // What a route works with, taken when it runs.
    struct Context {
        std::weak_ptr<platform::UINavigationController> navigation;
        std::weak_ptr<platform::UIViewController> root;
        std::weak_ptr<PillarViewController> pillar;
        std::optional<DeepLinkQuery> query;
        bool signedIn = false;
    };

    URLSchemeManager() = default;
    void act(DeepLinkRoute route, const Context& context);
    void routeScreens(DeepLinkRoute route, const Context& context);
    void routePlayers(DeepLinkRoute route, const Context& context);
    void routeWebPages(DeepLinkRoute route, const Context& context);
    void routeShortVideo(DeepLinkRoute route, const Context& context);

    std::vector<platform::URL> routed_;
};

} // namespace orvo
