/*
 * Moves the rectangle that UILabel measures for its text and draws into the moved one, so
 * measuring and drawing agree.
 */
#include "Classes/CustomView/VerticalAlignLabel.hpp"

namespace orvo {

using namespace platform;

CGRect VerticalAlignLabel::textRect(const CGRect& bounds, int lines) const {
    CGRect text = UILabel::textRect(bounds, lines);
    CGFloat w = text.width();
    CGFloat h = text.height();
    // Bounds 100 high around text 40 high leave 60: middle moves y down by 30, bottom by 60, top
    // by nothing.
    CGFloat free = bounds.height() - h;
    CGFloat y = bounds.origin.y;
    if (verticalAlignment == VerticalAlignment::middle)
        y += free * 0.5;
    else if (verticalAlignment == VerticalAlignment::bottom)
        y += free;
    bool rightToLeft = UIView::userInterfaceLayoutDirection(UISemanticContentAttribute::unspecified) ==
                       UIUserInterfaceLayoutDirection::rightToLeft;
    // Right to left, the text ends at the label's own width, taken from its bounds and not from
    // the argument.
    CGFloat x = rightToLeft ? this->bounds().width() - w : bounds.origin.x;
    return {x, y, w, h};
}

void VerticalAlignLabel::drawText(const CGRect& rect) {
    UILabel::drawText(textRect(rect, numberOfLines()));
}

} // namespace orvo
