/*
 * Restyles an existing message view in place, overwriting its margins, insets, corners and font,
 * then asks for a new layout pass. The two left insets add up, so the message starts 16 points in.
 */
#include "Extension/SnackbarStyle.hpp"

#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

void applySnackbarStyle(platform::MessageView& message) {
    message.layoutMarginAdditions.bottom = 0;
    message.layoutMarginAdditions.left = 0;
    message.layoutMarginAdditions.right = 0;
    message.layer()->setCornerRadius(0);
    message.contentInsets = {0, 12, 0, 12};
    message.messageInsets = {0, 4, 0, 0};
    message.messageLabel()->setFont(
        platform::UIFont::named("OpenSans-Regular", 14).value_or(platform::UIFont::systemFont(14)));
    message.setNeedsLayout();
}

} // namespace orvo
