#pragma once

#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <optional>
#include <string>

namespace orvo {

// Identifier of the toast label.
inline constexpr const char* kToastIdentifier = "toast";
// How long a toast stays, in seconds.
inline constexpr double kToastDuration = 3;

// Identifiers of the snackbar and of its message label, and how long it stays, in seconds.
inline constexpr const char* kSnackbarIdentifier = "snackbar";
inline constexpr const char* kSnackbarMessageIdentifier = "snackbar.message";
inline constexpr double kSnackbarDuration = 5;

// A system alert with one button; an absent title shows only the message.
void showAlert(platform::UIViewController& screen, std::optional<std::string> title,
               const std::string& message, const std::string& buttonTitle,
               platform::UIAlertAction::Handler handler = {});

// A toast with `message` at the bottom of the screen's view for three seconds.
void showToast(platform::UIViewController& screen, const std::string& message);

// A snackbar with `message` at the bottom of the screen's view for five seconds, in the snackbar
// style (flush with the bottom and the sides, the message inset from them).
void showSnackbar(platform::UIViewController& screen, const std::string& message);

// The sign-in prompt over the screen.
void showCustomDialog(platform::UIViewController& screen, const std::string& message);

// The no-data (tryAgain false) or try-again (true) dialog over the screen.
void showNoDataDialog(platform::UIViewController& screen, const std::string& title,
                      const std::string& description, bool tryAgain);

} // namespace orvo
