#pragma once

#include <string>
#include <vector>

namespace platform {
class UIViewController;
}

namespace orvo::sim {

// The controller whose screen a person sees in front: through presentations, navigation stacks,
// selected tabs and containers (the pillar container's active child) down to the innermost one.
platform::UIViewController* frontController();

// Every controller on screen: those from the front window's root to the one in front (containers,
// tabs and the screens presented on the way included), and the children on screen of the
// containers on the way that show several at once (a pager's page beside an embedded player).
std::vector<platform::UIViewController*> controllersOnScreen();

// Where the app is, in one line: the chain of controllers to the one in front, with the pillar
// and tab selected ("PillarViewController[News+] › TrendingWebViewController").
std::string describeFront();

} // namespace orvo::sim
