#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"

#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"
#include "Classes/UI/Account/ShowAnswer.hpp"

namespace orvo {

void PasswordVerifyPresenter::forgotPassword(const std::string& username, const std::string& password,
                                             const std::string& otp, const std::string& phoneCode) {
    if (auto* screen = view.get()) {
        screen->setLoading(true);
    }
    if (interactor) {
        interactor->forgotPassword(username, password, otp, phoneCode);
    }
}

void PasswordVerifyPresenter::forgotPasswordAnswered(ApiOutcome<PasswordVerifyEntity> outcome) {
    showJudgedAnswer(view.get(), outcome, &PasswordVerifyViewController::setLoading,
                     &PasswordVerifyViewController::showForgotPasswordResult);
}

void PasswordVerifyPresenter::goToSuccess() {
    if (router) {
        router->goToSuccess();
    }
}

} // namespace orvo
