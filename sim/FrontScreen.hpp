#pragma once

#include <string>

namespace platform {
class UIViewController;
}

namespace orvo::sim {

// The controller whose screen a person sees in front: through presentations, navigation stacks,
// selected tabs and containers (the pillar container's active child) down to the innermost one.
platform::UIViewController* frontController();

// Where the app is, in one line: the chain of controllers to the one in front, with the pillar
// and tab selected ("PillarViewController[News+] › TrendingWebViewController").
std::string describeFront();

} // namespace orvo::sim
