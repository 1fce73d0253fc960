#pragma once

#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>

namespace orvo {

// A sign-out as the screens that show it with the full-screen loading overlay draw it. On its way:
// the overlay. Done (the sign-out is stored): the overlay goes and `signedOut` runs. Failed: the
// overlay goes and an alert shows the failure's text with "OK"; the user stays signed in.
void drawSignOutOverlay(platform::UIViewController& screen, const LoadState<bool>& signOut,
                        const std::function<void()>& signedOut);

} // namespace orvo
