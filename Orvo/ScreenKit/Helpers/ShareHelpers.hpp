#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <string>
#include <string_view>

namespace orvo {

// The system's identifiers of the share targets that have short names of their own.
inline constexpr const char* kActivityPostToTwitter = "com.apple.UIKit.activity.PostToTwitter";
inline constexpr const char* kActivityMail = "com.apple.UIKit.activity.Mail";
inline constexpr const char* kActivityPostToFacebook = "com.apple.UIKit.activity.PostToFacebook";
inline constexpr const char* kActivityAirDrop = "com.apple.UIKit.activity.AirDrop";
inline constexpr const char* kActivityMessage = "com.apple.UIKit.activity.Message";

// The short name of a share target: "twitter", "mail", "facebook", "airdrop", "message", else
// the part after the identifier's last "." (the whole identifier when it has none).
std::string activityTypeName(std::string_view activityType);

// The share sheet for `shareText`; a completed share sends "share_content" with the target's
// short name, a cancelled one prints "cancelled".
void shareContent(platform::UIViewController& screen, const std::string& contentId,
                  const std::string& contentType, const std::string& contentName, const std::string& genre,
                  const std::string& shareText);

// The share sheet for `shareText`; a completed share sends "share_program".
void shareProgram(platform::UIViewController& screen, const std::string& programId,
                  const std::string& programName, const std::string& shareText);

} // namespace orvo
