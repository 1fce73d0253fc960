#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"

#include <string>

namespace orvo {

// A line the paging menu draws: the selected item's indicator, or the border along its bottom.
struct PagingLineOptions {
    bool visible = true;
    platform::CGFloat height = 1;
};

// How a paging menu looks: the interface file of its cells, their fixed size and spacing, the
// menu's insets and background, and its indicator and bottom border.
struct PagingOptions {
    std::string menuItemNib;
    platform::CGSize menuItemSize{150, 40};
    platform::CGFloat menuItemSpacing = 0;
    platform::UIEdgeInsets menuInsets;
    PagingLineOptions indicatorOptions{true, 4};
    platform::UIColor indicatorColor = platform::UIColor::rgb255(3, 125, 233);
    PagingLineOptions borderOptions{true, 1};
    platform::UIColor borderColor = platform::UIColor(0, 0, 0, 0.1);
    platform::UIColor menuBackgroundColor = platform::UIColor::white();

    // The menu is as high as its cells and its insets above and below them.
    platform::CGFloat menuHeight() const { return menuItemSize.height + menuInsets.top + menuInsets.bottom; }
};

} // namespace orvo
