#include "Classes/UGC/TalentSettings/TalentSettingsPresenter.hpp"

#include "Classes/UGC/TalentSettings/TalentSettingsRouter.hpp"

namespace orvo {

void TalentSettingsPresenter::requestLogout() {
    if (auto* page = view.get()) {
        page->setLoading(true);
    }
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
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->completeSignOut();
    }
}

void TalentSettingsPresenter::logoutFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->showLogoutFailure(message);
    }
}

} // namespace orvo
