#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Geometry.hpp"

#include <optional>

namespace platform {

// The system keyboard's notifications, posted on the default centre with the keyboard's end frame
// (a CGRect in screen coordinates) under UIKeyboardFrameEndUserInfoKey. The headless system has no
// keyboard of its own: hosts (tests, the simulator) post them when a keyboard would move.
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";

// The end frame a keyboard notification carries, if any.
std::optional<CGRect> keyboardEndFrame(const Notification& notification);

// Posts the will-show notification for a keyboard `height` points high at the bottom of the main
// screen, or the will-hide one with its frame below the screen.
void postKeyboardWillShow(double height);
void postKeyboardWillHide();

} // namespace platform
