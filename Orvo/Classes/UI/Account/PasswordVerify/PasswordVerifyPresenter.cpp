#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"

#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"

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

void PasswordVerifyPresenter::didReceiveForgotPassword(const PasswordVerifyEntity& answer) {
    if (auto* screen = view.get()) {
        screen->setLoading(false);
        screen->showForgotPasswordResult(answer);
    }
}

void PasswordVerifyPresenter::didFailForgotPassword(const std::string& message) {
    if (auto* screen = view.get()) {
        screen->setLoading(false);
        screen->showError(message);
    }
}

void PasswordVerifyPresenter::goToSuccess() {
    if (router) {
        router->goToSuccess();
    }
}

} // namespace orvo
