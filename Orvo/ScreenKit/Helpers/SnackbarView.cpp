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

void SnackbarView::layoutSubviews() {
    platform::MessageView::layoutSubviews();
    if (!icon_) {
        return;
    }
    const platform::CGRect area = bounds();
    icon_->setFrame({contentInsets.left, (area.size.height - iconSide_) / 2, iconSide_, iconSide_});
    const platform::CGRect message = messageLabel()->frame();
    const double shift = std::min(iconSide_, message.size.width);
    messageLabel()->setFrame(
        {message.origin.x + shift, message.origin.y, message.size.width - shift, message.size.height});
}

} // namespace orvo
