/*
 * Draws one state of a sign-out: the overlay follows the loading flag, and a finished sign-out
 * leads to either the callback or an alert.
 */
#include "ScreenKit/Helpers/SignOutOverlay.hpp"

#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"

#include <optional>
#include <string>

namespace orvo {

void drawSignOutOverlay(platform::UIViewController& screen, const LoadState<bool>& signOut,
                        const std::function<void()>& signedOut) {
    // Runs for each state and comes first, so the overlay is already told to go before the
    // callback or the alert.
    showLoading(screen, signOut.isLoading());
    if (signOut.value() != nullptr) {
        if (signedOut) {
            signedOut();
        }
    } else if (const std::string* failure = signOut.failure()) {
        showAlert(screen, std::nullopt, *failure, "OK");
    }
}

} // namespace orvo
