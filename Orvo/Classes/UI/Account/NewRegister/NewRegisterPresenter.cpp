#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"

#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"

namespace orvo {

void NewRegisterPresenter::checkEmailPhone(const std::string& emailPhone) {
    interactor->checkEmailPhone(emailPhone);
}

void NewRegisterPresenter::goToRegisterForm(const std::string& username, const std::string& password,
                                            const std::string& phoneCode) {
    router->goToRegisterForm(username, password, phoneCode);
}

void NewRegisterPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    router->goToCountryCode(delegate);
}

void NewRegisterPresenter::checkFinished() {
    if (auto* screen = view.get()) {
        screen->checkFinished();
    }
}

void NewRegisterPresenter::showCheckResult(const std::string& asked, NewRegisterEntity answer) {
    if (auto* screen = view.get()) {
        screen->showCheckResult(asked, answer);
    }
}

} // namespace orvo
