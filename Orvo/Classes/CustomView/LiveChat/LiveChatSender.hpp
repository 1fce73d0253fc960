#pragma once

#include "Core/Storage/ProfileModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// Who a sent chat line says it is from, and which chat it goes to.
namespace LiveChatSender {

// The name a line is sent under: the nickname when there is one; else, without a display name,
// the e-mail's part before its at sign (a phone number without its last four characters when the
// profile has one); a display name that is an e-mail address up to its at sign; an Indonesian
// phone number ("62…"/"08…", digits only) without its last four characters; else the display name.
std::string name(const std::optional<ProfileModel>& profile);
// The avatar a line is sent with: the profile's photo address, empty without one.
std::string avatar(const std::optional<ProfileModel>& profile);

// The channel number and title of a chat collection: "chat1" 1 "Orvo", "chat2" 2 "Kavi", "chat3"
// 3 "Pelo", anything else 4 "Varo".
struct ChatChannel {
    std::int64_t number = 0;
    std::string title;
};
ChatChannel channelOf(const std::string& channelType);

} // namespace LiveChatSender

} // namespace orvo
