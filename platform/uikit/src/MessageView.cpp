/*
 * Fills its bounds with one label, kept inside the sum of two sets of insets.
 */
#include "platform/uikit/MessageView.hpp"

#include <algorithm>

namespace platform {

MessageView::MessageView() : messageLabel_(std::make_shared<UILabel>()) {
    // Zero means no limit on the number of lines.
    messageLabel_->setNumberOfLines(0);
    addSubview(messageLabel_);
}

void MessageView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect area = bounds();
    const double left = contentInsets.left + messageInsets.left;
    const double top = contentInsets.top + messageInsets.top;
    const double right = contentInsets.right + messageInsets.right;
    const double bottom = contentInsets.bottom + messageInsets.bottom;
    // Insets larger than the view give a zero size instead of a negative one: 30 wide with 20 on
    // both sides yields 0.
    messageLabel_->setFrame({left, top, std::max(0.0, area.size.width - left - right),
                             std::max(0.0, area.size.height - top - bottom)});
}

} // namespace platform
