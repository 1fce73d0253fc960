#include "commands/Commands.hpp"
#include "commands/RouteOutcome.hpp"

#include "App/AppDelegate.hpp"
#include "App/DeepLink/DeepLinkNeeds.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/DeepLink/DeepLinkRoute.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "platform/foundation/URL.hpp"

#include <map>

namespace orvo::sim {
namespace {

// Why the app will not take a link of `route` with these items: the first item its screen needs
// that is missing or not a whole number where one must be; empty when nothing is missing.
std::string missingItem(DeepLinkRoute route, const std::optional<DeepLinkQuery>& query) {
    const auto* needs = deepLinkNeeds(route);
    if (!needs)
        return {};
    for (const DeepLinkNeed& need : *needs) {
        if (need.name.empty())
            break;
        const std::string name(need.name);
        if (!textParameter(query, name) || (need.wholeNumber && !integerParameter(query, name)))
            return name + (need.wholeNumber ? ", a whole number" : "");
    }
    return {};
}

} // namespace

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
    const auto route = deepLinkRoute(url->lastPathComponent());
    if (!route) {
        CommandResult outcome = settleRoute();
        return CommandResult::ok("no router took " + address + " (no route \"" + url->lastPathComponent() +
                                 "\")\n" + outcome.output);
    }
    if (std::string missing = missingItem(*route, parseDeepLinkQuery(url->query())); !missing.empty()) {
        CommandResult outcome = settleRoute();
        return CommandResult::ok("the link was not taken: " + url->lastPathComponent() + " needs " + missing +
                                 "\n" + outcome.output);
    }
    return settleRoute();
}

} // namespace orvo::sim
