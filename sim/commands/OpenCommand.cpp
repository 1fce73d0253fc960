#include "commands/Commands.hpp"
#include "commands/RouteOutcome.hpp"

#include "App/AppDelegate.hpp"
#include "App/DeepLink/DeepLinkRoute.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "platform/foundation/URL.hpp"

#include <map>

namespace orvo::sim {

// The system hands the app an address of its scheme (open-URL callback). The app routes it at
// once or after a delay; the command waits for that, then says where the link led, or that no
// router took it.
CommandResult openCommand(CommandContext& context, const std::string& argument) {
    std::string address = unquote(argument);
    if (address.empty())
        return CommandResult::failure("usage: open URL");
    auto url = platform::URL::parse(address);
    if (!url)
        return CommandResult::failure("not an address: " + address);
    const std::size_t routedBefore = URLSchemeManager::shared().routedURLs().size();
    context.app->openURL(address, std::map<std::string, std::string>{});
    if (URLSchemeManager::shared().routedURLs().size() == routedBefore)
        return CommandResult::ok("no router took " + address + " (not a link of the app's scheme)");
    if (!deepLinkRoute(url->lastPathComponent())) {
        CommandResult outcome = settleRoute();
        return CommandResult::ok("no router took " + address + " (no route \"" + url->lastPathComponent() +
                                 "\")\n" + outcome.output);
    }
    return settleRoute();
}

} // namespace orvo::sim
