#pragma once

namespace orvo {

// Posted by lockOrientation once the device has turned to another orientation: the screens that lay
// out by orientation (the player) follow it, as the phone's rotation tells its visible controllers.
inline constexpr const char* kDeviceOrientationDidChangeNotification =
    "UIDeviceOrientationDidChangeNotification";

} // namespace orvo
