#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

LiveChatCell::LiveChatCell() {
    setBackgroundColor(platform::UIColor::clear());
    ivAvatar = std::make_shared<platform::UIImageView>(platform::CGRect{12, 6, 24, 24});
    lblChat = std::make_shared<platform::UILabel>(platform::CGRect{44, 6, 320, 24});
    lblChat->setFont(platform::UIFont::systemFont(12));
    lblChat->setNumberOfLines(0);
    lblChat->setAccessibilityIdentifier("liveChat.line");
    contentView()->addSubview(ivAvatar);
    contentView()->addSubview(lblChat);
}

} // namespace orvo
