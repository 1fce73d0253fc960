#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"

#include <utility>

namespace orvo {

void EmailVerifyPresenter::checkEmailPhone(const std::string& emailPhone) {
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
    if (interactor) {
        interactor->checkEmailPhone(emailPhone);
    }
}

void EmailVerifyPresenter::emailPhoneChecked(ApiOutcome<EmailVerifyEntity> outcome) {
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->showLoadingView(false);
    if (const auto* failure = outcome.failure()) {
        screen->showError(failure->message);
    } else {
        screen->showCheckResult(*outcome.model());
    }
}

void EmailVerifyPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    if (router) {
        router->goToCountryCode(delegate);
    }
}

void EmailVerifyPresenter::goToVerify(VerifyInput input) {
    if (router) {
        router->goToVerify(std::move(input));
    }
}

} // namespace orvo
