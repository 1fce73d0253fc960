#include "commands/Commands.hpp"
#include "commands/RouteOutcome.hpp"

#include "App/AppDelegate.hpp"
#include "Settle.hpp"
#include "Shell.hpp"
#include "commands/PushPayload.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/notifications/RemoteNotificationDelivery.hpp"

#include <map>
#include <optional>

namespace orvo::sim {

// A push notification arrives and the user opens it. The system takes the payload through the
// service extension (a separate program sharing the App Group folder), hands what it gives back to
// the app, shows it (in front: through the app's delegate) and opens it; the push service then
// opens the deep link the notification carries, as it does on the phone.
CommandResult pushCommand(CommandContext& context, const std::string& argument) {
    std::string error;
    auto payload = readPushPayload(unquote(argument), "usage: push PAYLOAD.json", error);
    if (!payload)
        return CommandResult::failure(error);
    AppDelegate* app = context.app;
    platform::NotificationExtensionHost host(platform::Sandbox::root() / "AppGroup");
    std::optional<boost::json::object> delivered;
    platform::RemoteNotificationDelivery::deliver(
        host, *payload, true,
        [app](const boost::json::object& content) { app->didReceiveRemoteNotification(content, [] {}); },
        [&delivered](const boost::json::object& content, platform::ServiceExtensionOutcome) {
            delivered = content;
        });
    platform::RunLoop::main().runUntil([&] { return delivered.has_value(); },
                                       platform::NotificationExtensionHost::kServiceTimeLimitSeconds +
                                           kSettleTimeoutSeconds);
    if (!delivered)
        return CommandResult::failure("the notification was not delivered");
    if (auto link = deepLinkOf(*delivered))
        app->openURL(*link, std::map<std::string, std::string>{});
    return settleRoute();
}

} // namespace orvo::sim
