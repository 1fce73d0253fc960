#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/Pillar/PillarType.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class PillarViewController;
class TabBarViewController;
class TabBarTalentViewController;
class WebViewController;

// Steps the link routers share.

// Selects pill `type` (its index is its raw value), then switches the container to that pillar.
void switchPillar(PillarViewController& pillar, PillarType type);

// The container's first child as the video tab bar or the short-video tab bar; none otherwise.
TabBarViewController* videoTabBar(PillarViewController& pillar);
TabBarTalentViewController* shortVideoTabBar(PillarViewController& pillar);

// Resets a tab bar: when its selected controller is a navigation controller, what presents that
// controller dismisses (animated) and it pops to its root (animated).
void resetTabBar(platform::UITabBarController& tabBar);
void resetVideoTabBar(TabBarViewController& tabBar);

// Resets the short-video tab bar (what presents its selected navigation controller dismisses, and
// that controller pops to its root) and answers it; none when the first child is not that bar.
TabBarTalentViewController* resetShortVideoTabBar(PillarViewController& pillar);

// Pushes `screen`, animated, on the navigation controller of `root` (nothing without one).
void pushScreen(platform::UIViewController* root, std::shared_ptr<platform::UIViewController> screen,
                bool hidesBottomBar);

// Presents `screen` full screen, animated, from `root` (nothing without one).
void presentScreen(platform::UIViewController* root, std::shared_ptr<platform::UIViewController> screen);

// Dismisses what `navigation` presents and pops it to its root, both without animation.
void clearNavigation(platform::UINavigationController& navigation);

// A page of the general web screen with the navigation bar of its own (the account and settings
// pages): titled `title`, on `address`, sending the events of `type` when given.
std::shared_ptr<WebViewController> makeAccountWebPage(const std::string& title, const std::string& address,
                                                      std::optional<TypeAnalytic> type);

// Pushes the account web page `title` on `address` over `root`, animated (nothing without a
// navigation controller); the page sends the events of `type` when given.
void pushAccountWebPage(platform::UIViewController* root, const std::string& title,
                        const std::string& address, std::optional<TypeAnalytic> type = std::nullopt);

// A news page address for the app: "platform=ios", then "token=" and the stored news token only
// when the address is one of the service's own over HTTPS (see appendingQueryItems).
std::string newsPageAddress(const std::string& address);

} // namespace orvo
