#include "commands/Commands.hpp"
#include "commands/RouteOutcome.hpp"

#include "App/AppDelegate.hpp"
#include "commands/PushPayload.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <map>

namespace orvo::sim {

// A push notification arrives and the user opens it. The system hands the payload to the app and
// shows it (in front: through the app's delegate); opening it reaches the app's delegate, and the
// push service opens the deep link the notification carries, as it does on the phone.
CommandResult pushCommand(CommandContext& context, const std::string& argument) {
    std::string error;
    auto payload = readPushPayload(unquote(argument), "usage: push PAYLOAD.json", error);
    if (!payload)
        return CommandResult::failure(error);
    context.app->didReceiveRemoteNotification(*payload, [] {});
    auto& center = platform::UserNotificationCenter::current();
    if (platform::UIApplication::shared().applicationState() == platform::UIApplicationState::active)
        center.presentInForeground(*payload);
    center.openNotification(*payload);
    if (auto link = deepLinkOf(*payload))
        context.app->openURL(*link, std::map<std::string, std::string>{});
    return settleRoute();
}

} // namespace orvo::sim
