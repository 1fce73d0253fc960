/*
 * Builds and lays out a chat row with a centred unread count beneath its text. The text frame
 * depends on the row's width, and the count is placed from that frame's bottom edge. The height
 * calculation uses the same gaps as the layout, so a change to one must keep the other in step.
 */
#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"

#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>

namespace orvo {

namespace {

constexpr double kCountGap = 4;
constexpr double kCountHeight = 18;
constexpr double kCountBottom = 6;

} // namespace

LiveChatUnreadCell::LiveChatUnreadCell() {
    setBackgroundColor(platform::UIColor::clear());
    ivProfile = std::make_shared<platform::UIImageView>(platform::CGRect{12, 6, 24, 24});
    lblChat = std::make_shared<VerticalAlignLabel>();
    lblChat->setFrame({44, 6, 320, 24});
    styleChatLineLabel(*lblChat);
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

double LiveChatUnreadCell::rowHeight(const platform::CGRect& textFrame) {
    // A text frame ending at 30 gives 30 + 4 + 18 + 6 = 58.
    return textFrame.maxY() + kCountGap + kCountHeight + kCountBottom;
}

void LiveChatUnreadCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const platform::CGRect text = chatLineTextFrame(*lblChat, bounds().width());
    lblChat->setFrame(text);
    // The count has a margin of 12 on both sides; the clamp keeps its width from going negative in
    // a row narrower than 24.
    unreadLabel->setFrame({12, text.maxY() + kCountGap, std::max(0.0, bounds().width() - 24), kCountHeight});
}

} // namespace orvo
