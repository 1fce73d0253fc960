#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/ShowAnswer.hpp"

#include <utility>

namespace orvo {

void ChangePasswordPresenter::verifyPassword(const std::string& password, const std::string& nickname) {
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
    if (interactor) {
        interactor->verifyPassword(password, nickname);
    }
}

void ChangePasswordPresenter::passwordChecked(ApiOutcome<ChangePasswordEntity> outcome) {
    showJudgedAnswer(view.get(), outcome, &ChangePasswordViewController::showLoadingView,
                     &ChangePasswordViewController::showPasswordCheckResult);
}

void ChangePasswordPresenter::goToVerify(VerifyInput input) {
    if (router) {
        router->goToVerify(std::move(input));
    }
}

} // namespace orvo
