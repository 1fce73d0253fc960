/*
 * Builds a chat row with an avatar and a text label in code, then fits the label to the row on
 * each layout.
 */
#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"

#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

LiveChatCell::LiveChatCell() {
    setBackgroundColor(platform::UIColor::clear());
    ivAvatar = std::make_shared<platform::UIImageView>(platform::CGRect{12, 6, 24, 24});
    lblChat = std::make_shared<platform::UILabel>(platform::CGRect{44, 6, 320, 24});
    styleChatLineLabel(*lblChat);
    lblChat->setAccessibilityIdentifier("liveChat.line");
    contentView()->addSubview(ivAvatar);
    contentView()->addSubview(lblChat);
}

void LiveChatCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // The frame is worked out from the label and the row's current width, so the 320 by 24 set at
    // creation is only a start.
    lblChat->setFrame(chatLineTextFrame(*lblChat, bounds().width()));
}

} // namespace orvo
