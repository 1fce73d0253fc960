#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

// Pushes the registration screen over `screen` on its navigation controller (nothing without
// one), both hiding the bottom bar while pushed (the screen's own setting is back to false
// afterwards).
void pushRegistration(platform::UIViewController& screen);

} // namespace orvo
