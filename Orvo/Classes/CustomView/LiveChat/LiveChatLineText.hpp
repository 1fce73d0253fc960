#pragma once

#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// How a chat row shows its line: "time  name  message", the time (relative, from "ts" in
// milliseconds) and the message grey, the name white and bold.
platform::NSAttributedString chatLineText(const LiveChatModel& line);

// A row's text label: the line's text wraps onto as many lines as it needs.
void styleChatLineLabel(platform::UILabel& label);

// Where a row `width` wide shows the text `label` holds: right of the avatar, from the row's top,
// one line high at least and as high as its wrapped text.
platform::CGRect chatLineTextFrame(const platform::UILabel& label, double width);

// The height of a plain chat row whose text sits at `textFrame`.
double chatLineRowHeight(const platform::CGRect& textFrame);

// The sender's avatar from a web address (the placeholder otherwise), round with a white outline.
void showChatAvatar(platform::UIImageView& avatar, const LiveChatModel& line);

} // namespace orvo
