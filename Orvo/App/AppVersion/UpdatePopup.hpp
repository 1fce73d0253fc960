#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {
class UIViewController;
}

namespace orvo {

// What the version check's pop-up shows: a centred card with a title, a body and up to two
// buttons, over a dimmed screen. Not interactive: only its buttons act; interactive: a tap on the
// dimmed background hides it too.
struct UpdatePopupContent {
    std::string title;
    std::string body;
    std::optional<std::string> okTitle;
    std::function<void()> okAction;
    std::optional<std::string> cancelTitle;
    std::function<void()> cancelAction;
    bool interactive = false;
};

// Shows the card in a window of its own at status-bar level, replacing one already shown.
void showUpdatePopup(UpdatePopupContent content);
// Hides the card, if one is shown.
void hideUpdatePopup();
// True while a card is shown.
bool isUpdatePopupShown();

// The controller a person sees on top of `controller`: through navigation stacks, selected tabs
// and presentations.
platform::UIViewController* topMostViewController(platform::UIViewController* controller);

} // namespace orvo
