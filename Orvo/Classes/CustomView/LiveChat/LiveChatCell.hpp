#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>

namespace orvo {

// A chat line: the sender's avatar beside the line's text. The host fills both.
class LiveChatCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "LiveChatCell";

    LiveChatCell();

    void layoutSubviews() override;

    std::shared_ptr<platform::UILabel> lblChat;
    std::shared_ptr<platform::UIImageView> ivAvatar;
};

} // namespace orvo
