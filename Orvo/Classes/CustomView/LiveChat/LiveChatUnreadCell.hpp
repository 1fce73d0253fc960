#pragma once

#include "Classes/CustomView/VerticalAlignLabel.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>

namespace orvo {

// The last chat line seen before the user scrolled away, with the count of lines below it.
class LiveChatUnreadCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "LiveChatUnreadCell";

    LiveChatUnreadCell();

    // The row's height with its text at `textFrame`: the count goes under the text.
    static double rowHeight(const platform::CGRect& textFrame);
    void layoutSubviews() override;

    std::shared_ptr<platform::UIImageView> ivProfile;
    std::shared_ptr<VerticalAlignLabel> lblChat;
    std::shared_ptr<platform::UILabel> unreadLabel;
};

} // namespace orvo
