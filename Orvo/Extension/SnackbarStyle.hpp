#pragma once

#include "platform/uikit/MessageView.hpp"

namespace orvo {

// The snackbar look of the short-video screens: flush with the bottom and the sides of the
// screen, square corners, the content 12 points in from the sides and the message 4 more from the
// left, in OpenSans at 14 points (the system font when OpenSans is missing).
void applySnackbarStyle(platform::MessageView& message);

} // namespace orvo
