/*
 * Sets the layer's radius again after each base layout, so a changed cornerR shows from the next
 * layout pass on.
 */
#include "Classes/CustomView/CardView.hpp"

namespace orvo {

using namespace platform;

CardView::CardView(const CGRect& frame) : UIView(frame) {}

CardView::CardView(const NSCoder& coder) : UIView(coder) {}

void CardView::layoutSubviews() {
    UIView::layoutSubviews();
    layer()->setCornerRadius(cornerR);
}

} // namespace orvo
