// Choosing the first screen, at launch and when the introduction is skipped.

#include "App/AppDelegate.hpp"

#include "App/AppVersion/AppVersionManager.hpp"
#include "App/DeepLink/URLCallbackHandler.hpp"
#include "App/Introduction/IntroductionViewController.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

#include <iostream>

namespace orvo {

namespace {

// Shared by the launch link and the version check, so both wait the same time after the root view
// is set.
constexpr double followUpDelay = 1.0;
constexpr double crossDissolveSeconds = 0.3;

// The "deepLink" of the launch notification, when it is a text that forms a URL.
std::optional<platform::URL> launchDeepLink(const std::optional<LaunchOptions>& launchOptions) {
    // The object test must come before get_object below, which may only be called on a JSON value
    // that holds an object.
    if (!launchOptions || !launchOptions->remoteNotification ||
        !launchOptions->remoteNotification->is_object()) {
        return std::nullopt;
    }
    const boost::json::value* link = launchOptions->remoteNotification->get_object().if_contains("deepLink");
    if (link == nullptr || !link->is_string()) {
        return std::nullopt;
    }
    return platform::URL::parse(std::string(link->get_string()));
}

} // namespace

// Picks the root by the stored launchedBefore flag and schedules the version check either way.
// Without a window it returns before anything is stored or scheduled.
void AppDelegate::setRootView(std::optional<bool> animated,
                              const std::optional<LaunchOptions>& launchOptions) {
    if (!window) {
        return;
    }
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(PlainDefaultsKeys::launchedBefore)) {
        std::cout << "Not first launch.\n";
        auto navigation = std::make_shared<platform::UINavigationController>(pillarVc);
        navigation->setNavigationBarHidden(true, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        scheduleLaunchDeepLink(launchOptions);
    } else {
        std::cout << "First launch, setting NSUserDefault.\n";
        // Written as soon as the introduction is set up, not when it ends, so the next call of
        // this method takes the branch above and shows pillarVc. A launch link is not scheduled in
        // this branch.
        defaults.setBool(PlainDefaultsKeys::launchedBefore, true);
        window->setRootViewController(std::make_shared<IntroductionViewController>());
        window->makeKeyAndVisible();
    }
    // Scheduled on every call that has a window, so a launch that passes through the introduction
    // and then calls this again checks twice.
    platform::RunLoop::main().asyncAfter(followUpDelay, [] { AppVersionManager::shared().checkVersion(); });
    // An absent value counts as false. The new root is already in place here, so the transition
    // gets an empty change block.
    if (animated.value_or(false)) {
        platform::UIView::transition(window.get(), crossDissolveSeconds, platform::transitionCrossDissolve,
                                     {});
    }
}

void AppDelegate::scheduleLaunchDeepLink(const std::optional<LaunchOptions>& launchOptions) {
    auto link = launchDeepLink(launchOptions);
    if (!link) {
        return;
    }
    // The URL is captured by value because launchOptions is only a reference and may be gone when
    // the block runs. Routing follows only if handleURL returns true.
    platform::RunLoop::main().asyncAfter(followUpDelay, [link = *link] {
        if (URLCallbackHandler::handleURL(link)) {
            URLCallbackHandler::routeStoredURL();
        }
    });
}

} // namespace orvo
