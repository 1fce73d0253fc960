#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvo::fenno_share {

// The share targets the radio page's share sheet always leaves out: AirDrop, Message, add to
// reading list, add to iCloud Drive, print, mail and open in Books.
std::vector<std::string> initialExclusions();

// `current` extended for a share link of `scheme`: the two networks the scheme does not name are
// left out and the named one ("facebook", "twitter", else WhatsApp) is offered.
std::vector<std::string> extendedExclusions(std::vector<std::string> current, std::string_view scheme);

// The text a share link shares: its query, still percent-encoded, with every "text=" removed.
std::string sharedText(std::string query);

inline constexpr const char* kPostToFacebook = "com.apple.UIKit.activity.PostToFacebook";
inline constexpr const char* kPostToTwitter = "com.apple.UIKit.activity.PostToTwitter";
inline constexpr const char* kPostToWhatsApp = "net.whatsapp.WhatsApp.ShareExtension";

} // namespace orvo::fenno_share
