#include "commands/Commands.hpp"
#include "commands/RouteOutcome.hpp"

#include "App/AppDelegate.hpp"
#include "platform/foundation/URL.hpp"

namespace orvo::sim {

// The system hands the app a web link as a browsing activity (the user-activity callback), as
// when a link to the service's site is opened on the phone.
CommandResult openUniversalCommand(CommandContext& context, const std::string& argument) {
    std::string address = unquote(argument);
    if (address.empty())
        return CommandResult::failure("usage: open-universal URL");
    auto url = platform::URL::parse(address);
    if (!url || (url->scheme() != "https" && url->scheme() != "http") || url->host().empty())
        return CommandResult::ok("no router took " + address + " (not a web address)");
    context.app->continueUserActivity(UserActivity{UserActivity::browsingWeb, address});
    return settleRoute();
}

} // namespace orvo::sim
