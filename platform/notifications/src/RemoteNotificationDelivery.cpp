/*
 * Passes a payload through the host's service extension and then hands the resulting content, in a
 * fixed order, to the app, the notification centre and the caller's done. Each later step sees the
 * content the extension left, or the received payload when it gave none.
 */
#include "platform/notifications/RemoteNotificationDelivery.hpp"

#include "platform/services/UserNotificationCenter.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace platform {

void RemoteNotificationDelivery::deliver(const NotificationExtensionHost& host,
                                         const boost::json::object& payload, bool opened, AppCallback toApp,
                                         Done done) {
    host.receive(payload, [opened, toApp = std::move(toApp), done = std::move(done)](
                              const boost::json::object& content, ServiceExtensionOutcome outcome) {
        if (toApp) {
            toApp(content);
        }
        auto& center = UserNotificationCenter::current();
        // The state is read once the extension has answered, so an app that left the foreground
        // meanwhile is not asked.
        if (UIApplication::shared().applicationState() == UIApplicationState::active) {
            center.presentInForeground(content);
        }
        if (opened) {
            center.openNotification(content);
        }
        if (done) {
            done(content, outcome);
        }
    });
}

} // namespace platform
