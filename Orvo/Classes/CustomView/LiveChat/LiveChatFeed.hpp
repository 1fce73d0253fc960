#pragma once

#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "platform/docstore/DocumentSnapshot.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// How the chat list reads a channel's documents and counts what arrived while the user looked away.
namespace LiveChatFeed {

// The documents of a snapshot ordered newest first ("ts" descending), as lines oldest first. A
// missing or mistyped text reads as empty text, a missing or mistyped "ts" as 0; a sender name is
// cut at its first at sign.
std::vector<LiveChatModel> linesOf(const platform::DocumentList& documents);

// The badge's text: the count up to 98, "99+" from 99 on.
std::string badgeText(std::int64_t unreadMessageCount);

// Whether row `row` is the unread marker: the last line seen before the user scrolled away, while
// new lines wait below it.
bool isUnreadMarkerRow(std::size_t row, std::int64_t unreadMessageCount, bool isLiveChatReachBottom,
                       std::int64_t lastChatCount);

// The panel's height with the keyboard up: the room left under the player (260) and above the
// keyboard and tab bar, at least 95, and at least 145 once it is more than 95.
double panelHeightAboveKeyboard(double keyboardHeight, double screenHeight, double tabBarHeight);

} // namespace LiveChatFeed

} // namespace orvo
