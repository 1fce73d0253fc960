#pragma once

#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIImageView.hpp"

namespace orvo {

// How a chat row shows its line: "time  name  message", the time (relative, from "ts" in
// milliseconds) and the message grey, the name white and bold.
platform::NSAttributedString chatLineText(const LiveChatModel& line);

// The sender's avatar from a web address (the placeholder otherwise), round with a white outline.
void showChatAvatar(platform::UIImageView& avatar, const LiveChatModel& line);

} // namespace orvo
