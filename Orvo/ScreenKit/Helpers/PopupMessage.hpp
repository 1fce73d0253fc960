#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvo {

class OrvoPlusPopupView;

// A centred message card (title, body, up to two buttons) in a window of its own at status-bar
// level over a dimmed screen, until hidePopupMessage(). A button without a title collapses; the
// actions are the buttons' own, and whoever wants a button to close the card hides it there.
// Interactive: a tap on the dimmed background or a swipe on the card hides it too. Showing a card
// replaces the one shown.
void showPopupMessage(const std::string& title, const std::string& body,
                      const std::optional<std::string>& okTitle, std::function<void()> okAction,
                      const std::optional<std::string>& cancelTitle, std::function<void()> cancelAction,
                      bool interactive);

// Hides the card, if one is shown.
void hidePopupMessage();

// The card on screen, or nullptr.
OrvoPlusPopupView* shownPopupMessage();

} // namespace orvo
