#include "Classes/UGC/TalentEditProfile/TalentEditProfilePresenter.hpp"

#include "Classes/UGC/TalentEditProfile/TalentEditProfileRouter.hpp"

namespace orvo {

void TalentEditProfilePresenter::requestLogout() {
    if (auto* page = view.get()) {
        page->setLoading(true);
    }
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
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->finishLogout();
    }
}

void TalentEditProfilePresenter::didFailLogout(const std::string& message) {
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->showLogoutFailure(message);
    }
}

} // namespace orvo
