/*
 * Works out the underline's rectangle from the item's bounds: for an item at y 0 and 48 high, the
 * default height puts the bar's top at 45.
 */
#include "Extension/TabIndicator.hpp"

namespace orvo {

platform::MDCTabBarIndicatorAttributes
TabIndicator::indicatorAttributes(const platform::CGRect& itemBounds) const {
    const platform::CGRect bar{itemBounds.origin.x,
                               itemBounds.origin.y + itemBounds.size.height - underlineHeight,
                               itemBounds.size.width, underlineHeight};
    return {platform::UIBezierPath::rect(bar)};
}

} // namespace orvo
