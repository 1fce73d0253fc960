/*
 * Applies one fixed set of colours to a tab bar and to the titles of its items.
 */
#include "App/TabBar/TabBarLook.hpp"

#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarItem.hpp"

namespace orvo {

void applyTabBarLook(platform::UITabBar& tabBar) {
    tabBar.setBarStyle(platform::UIBarStyle::defaultStyle);
    tabBar.setBarTintColor(platform::UIColor::black());
    tabBar.setTranslucent(false);
    tabBar.setTintColor(platform::UIColor::white());

    // These attributes are reached through the item class, not through `tabBar`, so they are not
    // limited to this one bar.
    auto& titleAttributes = platform::UITabBarItem::appearanceTitleTextAttributes();
    titleAttributes[platform::normal].foregroundColor = palette::borderGrey;
    titleAttributes[platform::selected].foregroundColor = platform::UIColor::white();
}

} // namespace orvo
