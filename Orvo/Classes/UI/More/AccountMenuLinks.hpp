#pragma once

#include <optional>
#include <string>

namespace orvo {

// A page of the service's web site for the account menu: the site (the production "www" host,
// the same in every environment), `path` and "?platform=ios&header=0"; empty when the bundle
// names no site.
std::string accountSiteAddress(const std::string& path);

// The support chat's click-to-chat link (setting "supportChatURL"); nothing when the setting is
// missing or does not form an address.
std::optional<std::string> supportChatAddress();

} // namespace orvo
