#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"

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
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->showLoadingView(false);
    if (const auto* failure = outcome.failure()) {
        screen->showError(failure->message);
    } else {
        screen->showPasswordCheckResult(*outcome.model());
    }
}

void ChangePasswordPresenter::goToVerify(VerifyInput input) {
    if (router) {
        router->goToVerify(std::move(input));
    }
}

} // namespace orvo
