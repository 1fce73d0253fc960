#pragma once

#include "platform/uikit/MDCTabBar.hpp"

namespace orvo {

// The underline under the selected item of the material tab bars.
class TabIndicator : public platform::MDCTabBarIndicatorTemplate {
public:
    double underlineHeight = 3.0;

    // A bar of `underlineHeight` along the bottom edge of the item.
    platform::MDCTabBarIndicatorAttributes
    indicatorAttributes(const platform::CGRect& itemBounds) const override;
};

} // namespace orvo
