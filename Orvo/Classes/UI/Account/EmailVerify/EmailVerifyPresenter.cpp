#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/ShowAnswer.hpp"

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
    showJudgedAnswer(view.get(), outcome, &EmailVerifyViewController::showLoadingView,
                     &EmailVerifyViewController::showCheckResult);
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
