#pragma once

#include "platform/notifications/NotificationExtensionHost.hpp"

#include <boost/json/object.hpp>

#include <functional>

namespace platform {

// The system's path for one remote notification: the service extension first, then the app (its
// remote-notification callback), then the notification centre, which asks its delegate how to show
// it when the app is in front and, when the person opens it, tells the delegate so.
struct RemoteNotificationDelivery {
    using AppCallback = std::function<void(const boost::json::object& content)>;
    using Done = std::function<void(const boost::json::object& content, ServiceExtensionOutcome outcome)>;

    static void deliver(const NotificationExtensionHost& host, const boost::json::object& payload,
                        bool opened, AppCallback toApp, Done done = {});
};

} // namespace platform
