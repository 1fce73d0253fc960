#pragma once

#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// Identifier of the icon of a snackbar shown with one.
inline constexpr const char* kSnackbarIconIdentifier = "snackbar.icon";

// A snackbar (see showSnackbar) with `icon` drawn `iconSide` points square at its leading edge
// (none: no icon).
void showSnackbar(platform::UIViewController& screen, const std::string& message, platform::UIImagePtr icon,
                  double iconSide);

} // namespace orvo
