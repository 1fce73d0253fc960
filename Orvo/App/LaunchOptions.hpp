#pragma once

#include <boost/json/value.hpp>

#include <optional>

namespace orvo {

// What the system hands the launch: the payload of the notification the user opened to start the
// app, as the push service sent it (only a JSON object with a "deepLink" text is used).
struct LaunchOptions {
    std::optional<boost::json::value> remoteNotification;
};

} // namespace orvo
