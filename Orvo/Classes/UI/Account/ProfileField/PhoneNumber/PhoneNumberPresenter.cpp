#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"

namespace orvo {

void PhoneNumberPresenter::checkPhoneNumber(const std::string& username) {
    if (interactor) {
        interactor->checkPhoneNumber(username);
    }
}

void PhoneNumberPresenter::getCountryCode() {
    if (interactor) {
        interactor->getCountryCode();
    }
}

void PhoneNumberPresenter::didCheckPhoneNumber(const std::string& username, bool available,
                                               const std::string& message) {
    if (auto* screen = view.get()) {
        screen->showPhoneNumberAnswer(username, available, message);
    }
}

void PhoneNumberPresenter::didLoadCountryCodes(const CountryCodeModel& countries) {
    if (auto* screen = view.get()) {
        screen->showCountryCodes(countries);
    }
}

void PhoneNumberPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    if (router) {
        router->goToCountryCode(delegate);
    }
}

void PhoneNumberPresenter::goToVerify(const std::string& username, const std::string& phoneCode,
                                      const std::string& nationalNumber) {
    if (!router) {
        return;
    }
    VerifyInput input;
    input.username = username;
    input.type = "edit-profile";
    input.phoneEditProfile = nationalNumber;
    input.phoneCode = phoneCode;
    router->goToVerify(std::move(input));
}

} // namespace orvo
