#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"

#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"

namespace orvo {

void LoginNewPresenter::setLoading(bool show) {
    if (auto* screen = view.get()) {
        screen->setLoading(show);
    }
}

void LoginNewPresenter::login(const std::string& username, const std::string& password) {
    setLoading(true);
    interactor->login(username, password);
}

void LoginNewPresenter::loadSession(const std::string& hostToken) {
    setLoading(true);
    interactor->postTokenNews(hostToken);
    interactor->getUserProfile();
}

void LoginNewPresenter::goToRegister() {
    router->goToRegister();
}

void LoginNewPresenter::goToForgotPassword() {
    router->goToForgotPassword();
}

void LoginNewPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    router->goToCountryCode(delegate);
}

void LoginNewPresenter::openWebPage(const std::string& title, const std::string& address) {
    router->openWebPage(title, address);
}

void LoginNewPresenter::requestFailed() {
    setLoading(false);
}

void LoginNewPresenter::requestRejected(std::int64_t code, const std::string& message) {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->showLoginError(code, message);
    }
}

void LoginNewPresenter::loginSucceeded() {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->loginDidSucceed();
    }
}

void LoginNewPresenter::profileLoaded() {
    setLoading(false);
    if (auto* screen = view.get()) {
        screen->profileDidLoad();
    }
}

void LoginNewPresenter::tokenNewsLoaded(const std::string& token) {
    (void)token; // the interactor has stored it
    setLoading(false);
}

} // namespace orvo
