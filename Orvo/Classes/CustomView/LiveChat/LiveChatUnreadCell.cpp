#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

LiveChatUnreadCell::LiveChatUnreadCell() {
    setBackgroundColor(platform::UIColor::clear());
    ivProfile = std::make_shared<platform::UIImageView>(platform::CGRect{12, 6, 24, 24});
    lblChat = std::make_shared<VerticalAlignLabel>();
    lblChat->setFrame({44, 6, 320, 24});
    lblChat->setFont(platform::UIFont::systemFont(12));
    lblChat->setNumberOfLines(0);
    lblChat->setAccessibilityIdentifier("liveChat.line");
    unreadLabel = std::make_shared<platform::UILabel>(platform::CGRect{12, 34, 351, 18});
    unreadLabel->setFont(platform::UIFont::systemFont(11, platform::UIFont::Weight::medium));
    unreadLabel->setTextColor(platform::UIColor::rgb255(249, 38, 47));
    unreadLabel->setTextAlignment(platform::NSTextAlignment::center);
    unreadLabel->setAccessibilityIdentifier("liveChat.unread");
    contentView()->addSubview(ivProfile);
    contentView()->addSubview(lblChat);
    contentView()->addSubview(unreadLabel);
}

} // namespace orvo
