/*
 * Holds the navigation steps shared by link routing: finding the tab bar under the pillar
 * container, resetting stacks, and pushing or presenting screens. The two tab bar finders look at
 * the container's first child and test its type, so a caller gets null when a different pillar's
 * bar sits there. The push and present helpers take a possibly null `root` and then drop the
 * screen, so callers need no check of their own. No state is kept here; what changes is the
 * controllers passed in.
 */
#include "App/Routing/RouteSteps.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

// The enum's raw value doubles as the pill's index, so the order of PillarType has to match the
// order of the pills.
void switchPillar(PillarViewController& pillar, PillarType type) {
    pillar.setSelectedCollection(static_cast<int>(type));
    pillar.setSelectedPillarGames(type);
}

TabBarViewController* videoTabBar(PillarViewController& pillar) {
    const auto& children = pillar.children();
    return children.empty() ? nullptr : dynamic_cast<TabBarViewController*>(children.front().get());
}

TabBarTalentViewController* shortVideoTabBar(PillarViewController& pillar) {
    const auto& children = pillar.children();
    return children.empty() ? nullptr : dynamic_cast<TabBarTalentViewController*>(children.front().get());
}

// A selected controller of another type, or no selection, fails the cast and leaves the bar as it
// is. The pop runs whether or not anything was dismissed.
void resetTabBar(platform::UITabBarController& tabBar) {
    if (auto* navigation = dynamic_cast<platform::UINavigationController*>(tabBar.selectedViewController())) {
        if (auto* presenting = navigation->presentingViewController()) {
            presenting->dismiss(true);
        }
        navigation->popToRootViewController(true);
    }
}

void resetVideoTabBar(TabBarViewController& tabBar) {
    resetTabBar(tabBar);
}

TabBarTalentViewController* resetShortVideoTabBar(PillarViewController& pillar) {
    auto* tabBar = shortVideoTabBar(pillar);
    if (tabBar) {
        resetTabBar(*tabBar);
    }
    return tabBar;
}

void pushScreen(platform::UIViewController* root, std::shared_ptr<platform::UIViewController> screen,
                bool hidesBottomBar) {
    auto* navigation = root ? root->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    // Set before the push, because UIKit reads this flag when the controller goes onto the stack.
    // When false, the screen's own setting is left alone.
    if (hidesBottomBar) {
        screen->setHidesBottomBarWhenPushed(true);
    }
    navigation->pushViewController(std::move(screen), true);
}

void presentScreen(platform::UIViewController* root, std::shared_ptr<platform::UIViewController> screen) {
    if (!root) {
        return;
    }
    screen->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    root->present(std::move(screen), true);
}

void clearNavigation(platform::UINavigationController& navigation) {
    // In UIKit, a dismiss on a controller that presents nothing is passed to its own presenter, so
    // without this check a modally shown `navigation` could itself be closed.
    if (navigation.presentedViewController()) {
        navigation.dismiss(false);
    }
    navigation.popToRootViewController(false);
}

std::shared_ptr<WebViewController> makeAccountWebPage(const std::string& title, const std::string& address,
                                                      std::optional<TypeAnalytic> type) {
    // Without a type the page falls back to TypeAnalytic::other.
    return std::make_shared<WebViewController>(
        WebPageOpening{.urlLink = address,
                       .isHiddenNav = true,
                       .defaultNav = true,
                       .titleNav = title,
                       .typeAnalytic = type.value_or(TypeAnalytic::other)});
}

void pushAccountWebPage(platform::UIViewController* root, const std::string& title,
                        const std::string& address, std::optional<TypeAnalytic> type) {
    pushScreen(root, makeAccountWebPage(title, address, type), false);
}

std::string newsPageAddress(const std::string& address) {
    return appendingQueryItems(
        address, {{"platform", "ios"},
                  QueryItem::credential("token", Defaults::get(DefaultsKeys::tokenNews).value_or(""))});
}

} // namespace orvo
