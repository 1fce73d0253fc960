/*
 * Turns each step of the sign-out, from request to outcome, into a stored LoadState and has the
 * form, if it still exists, draw it.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditProfilePresenter.hpp"

#include "Classes/UGC/TalentEditProfile/TalentEditProfileRouter.hpp"

namespace orvo {

void TalentEditProfilePresenter::drawSignOut() {
    if (auto* page = view.get()) {
        page->drawSignOut(*state_.signOut);
    }
}

void TalentEditProfilePresenter::requestLogout() {
    // Loading is stored and drawn before the request goes out, so an outcome that comes back at
    // once is not overwritten.
    state_.signOut = LoadState<bool>::loading();
    drawSignOut();
    if (interactor) {
        interactor->logout();
    }
}

void TalentEditProfilePresenter::showEditData(TalentEditProfileNavigationType navType) {
    if (router) {
        router->openEditData(navType);
    }
}

void TalentEditProfilePresenter::didLogout() {
    state_.signOut = LoadState<bool>::loaded(true);
    drawSignOut();
}

void TalentEditProfilePresenter::didFailLogout(const std::string& message) {
    state_.signOut = LoadState<bool>::failed(message);
    drawSignOut();
}

} // namespace orvo
