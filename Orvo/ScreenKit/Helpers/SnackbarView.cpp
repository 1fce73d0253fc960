/*
 * Adjusts the base class's message layout for an optional icon and a clearance at the bottom; both
 * setters only store values and ask for a new layout pass.
 */
#include "ScreenKit/Helpers/SnackbarView.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

void SnackbarView::setIcon(std::shared_ptr<platform::UIImageView> icon, double iconSide) {
    if (icon_) {
        icon_->removeFromSuperview();
    }
    icon_ = std::move(icon);
    iconSide_ = iconSide;
    if (icon_) {
        addSubview(icon_);
    }
    setNeedsLayout();
}

void SnackbarView::setBottomClearance(double points) {
    bottomClearance_ = std::max(0.0, points);
    setNeedsLayout();
}

void SnackbarView::layoutSubviews() {
    // The base places the label first; the changes below start from that frame.
    platform::MessageView::layoutSubviews();
    platform::CGRect message = messageLabel()->frame();
    message.size.height = std::max(0.0, message.size.height - bottomClearance_);
    if (icon_) {
        const double contentHeight = bounds().size.height - bottomClearance_;
        // Centred above the clearance: with a height of 100, a clearance of 34 and a 24-point
        // icon, y is (66 - 24) / 2 = 21.
        icon_->setFrame({contentInsets.left, (contentHeight - iconSide_) / 2, iconSide_, iconSide_});
        // Limited to the label's width, so that the width never goes below 0.
        const double shift = std::min(iconSide_, message.size.width);
        message.origin.x += shift;
        message.size.width -= shift;
    }
    messageLabel()->setFrame(message);
}

} // namespace orvo
