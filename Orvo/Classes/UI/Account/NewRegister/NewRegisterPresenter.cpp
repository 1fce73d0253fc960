#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"

#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"

#include <cstdio>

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

void NewRegisterPresenter::checkAnswered(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) {
    if (outcome.failure()) {
        std::printf("error\n");
        return;
    }
    if (auto* screen = view.get()) {
        screen->checkFinished();
    }
    if (auto* screen = view.get()) {
        screen->showCheckResult(asked, *outcome.model());
    }
}

} // namespace orvo
