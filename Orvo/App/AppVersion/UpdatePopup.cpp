/*
 * Forwards the update card to the shared pop-up and controller-lookup helpers. The content arrives
 * by value, so its two actions can be moved out.
 */
#include "App/AppVersion/UpdatePopup.hpp"

#include "App/Routing/ViewControllerLookup.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"

namespace orvo {

void showUpdatePopup(UpdatePopupContent content) {
    showPopupMessage(content.title, content.body, content.okTitle, std::move(content.okAction),
                     content.cancelTitle, std::move(content.cancelAction), content.interactive);
}

// Names no particular card: it hides whatever message the shared helper is showing.
void hideUpdatePopup() {
    hidePopupMessage();
}

bool isUpdatePopupShown() {
    return shownPopupMessage() != nullptr;
}

platform::UIViewController* topMostViewController(platform::UIViewController* controller) {
    return topViewController(controller);
}

} // namespace orvo
