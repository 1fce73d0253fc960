/*
 * Finds the lowest usable y in a screen's view, taking a visible tab bar into account.
 */
#include "ScreenKit/Helpers/TabBarEdge.hpp"

#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>

namespace orvo {

double bottomAboveTabBar(platform::UIViewController& screen) {
    const double bottom = screen.view()->bounds().size.height;
    auto* tabs = screen.tabBarController();
    if (tabs == nullptr || tabs->tabBar().isHidden()) {
        return bottom;
    }
    auto& bar = tabs->tabBar();
    // In a view 800 high, a bar whose top converts to 751 gives 751; one that starts below the
    // view gives 800.
    return std::min(bottom, bar.convert(bar.bounds(), screen.view().get()).origin.y);
}

} // namespace orvo
