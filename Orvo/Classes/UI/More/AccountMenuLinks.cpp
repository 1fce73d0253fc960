/*
 * Builds two web addresses from values held in the main bundle.
 */
#include "Classes/UI/More/AccountMenuLinks.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/URL.hpp"

namespace orvo {

std::string accountSiteAddress(const std::string& path) {
    // `path` is joined straight to the host, so it must bring its own leading slash, as in
    // "/help".
    const auto host = platform::Bundle::main().serviceHost("www", "production");
    return host && !host->empty() ? "https://" + *host + path + "?platform=ios&header=0" : "";
}

std::optional<std::string> supportChatAddress() {
    auto link = platform::Bundle::main().settingString("supportChatURL");
    if (!link || !platform::URL::parse(*link)) {
        return std::nullopt;
    }
    return link;
}

} // namespace orvo
