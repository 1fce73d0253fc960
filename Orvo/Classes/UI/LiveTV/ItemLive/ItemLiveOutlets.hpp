#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The live page's views, made when its view loads: the programmes (their bottom moves up over
// the live-chat bar when the chat is open) and the bar with its button.
struct ItemLiveOutlets {
    std::shared_ptr<platform::UIView> liveChatView;
    std::shared_ptr<platform::UIButton> liveChatButton;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<platform::NSLayoutConstraint> tableViewBottom;
};

} // namespace orvo
