#pragma once

#include "push_sdk/QGNotificationContentViewController.hpp"
#include "push_sdk/QGNotificationService.hpp"

#include <functional>
#include <memory>

namespace push_sdk {

// The extensions' entry points, as the system's extension main: the payload comes on standard
// input, the App Group folder as the first argument; the answer goes to standard output.
// A service extension answers the content to show (one JSON object); a content extension the lines
// of its view. SIGTERM is the time limit's warning (serviceExtensionTimeWillExpire).
int serviceExtensionMain(
    int argc, char** argv,
    const std::function<std::unique_ptr<QGNotificationService>(std::filesystem::path)>& make);
int contentExtensionMain(const std::function<std::unique_ptr<QGNotificationContentViewController>()>& make);

} // namespace push_sdk
