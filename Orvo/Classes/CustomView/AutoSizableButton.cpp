/*
 * Measures the title at the current frame width with unbounded height, so that it can wrap, then
 * adds the insets: 80 by 40 with 5 all round gives 90 by 50.
 */
#include "Classes/CustomView/AutoSizableButton.hpp"

#include <limits>

namespace orvo {

using namespace platform;

CGSize AutoSizableButton::intrinsicContentSize() const {
    CGSize fitted;
    if (UILabel* label = titleLabel())
        fitted = label->sizeThatFits({frame().width(), std::numeric_limits<CGFloat>::max()});
    UIEdgeInsets insets = titleEdgeInsets();
    return {fitted.width + insets.left + insets.right, fitted.height + insets.top + insets.bottom};
}

} // namespace orvo
