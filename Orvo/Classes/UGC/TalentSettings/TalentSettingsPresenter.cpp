/*
 * Records each stage of the sign-out in state_ before drawing it, and forwards row taps to the
 * router.
 */
#include "Classes/UGC/TalentSettings/TalentSettingsPresenter.hpp"

#include "Classes/UGC/TalentSettings/TalentSettingsRouter.hpp"

namespace orvo {

void TalentSettingsPresenter::drawSignOut() {
    if (auto* page = view.get()) {
        // Each caller assigns signOut first, so the dereference has a value.
        page->drawSignOut(*state_.signOut);
    }
}

void TalentSettingsPresenter::requestLogout() {
    // Loading is stored before the request; set afterwards, it could overwrite a reply that came
    // at once.
    state_.signOut = LoadState<bool>::loading();
    drawSignOut();
    if (interactor) {
        interactor->logout();
    }
}

void TalentSettingsPresenter::rowTapped(TalentSettingsNavigationType kind) {
    if (router) {
        router->navigate(kind);
    }
}

void TalentSettingsPresenter::logoutSucceeded() {
    state_.signOut = LoadState<bool>::loaded(true);
    drawSignOut();
}

void TalentSettingsPresenter::logoutFailed(const std::string& message) {
    state_.signOut = LoadState<bool>::failed(message);
    drawSignOut();
}

} // namespace orvo
