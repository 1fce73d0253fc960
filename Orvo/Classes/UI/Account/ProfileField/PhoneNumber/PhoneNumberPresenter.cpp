/*
 * Keeps the phone-number editor's state and passes requests to the interactor, answers to the
 * screen and moves to the router. A check records the number asked about, and its answer goes to
 * the screen as a verdict. The screen then calls back with numberAnswered if it still shows that
 * number, and only this call can set numberAvailable to true. Editing the number resets it through
 * numberChanged.
 */
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <iostream>

#include <utility>

namespace orvo {

void PhoneNumberPresenter::open(std::string phoneCode) {
    state_.phoneCode = std::move(phoneCode);
}

void PhoneNumberPresenter::choosePhoneCode(std::string phoneCode) {
    state_.phoneCode = std::move(phoneCode);
}

void PhoneNumberPresenter::checkPhoneNumber(const std::string& username) {
    // The number and the loading state are recorded before the request goes out, so the answer has
    // something to be compared with.
    state_.asked = username;
    state_.check = LoadState<PhoneNumberEntity>::loading();
    if (interactor) {
        interactor->checkPhoneNumber(username);
    }
}

void PhoneNumberPresenter::getCountryCode() {
    state_.countries = LoadState<CountryCodeModel>::loading();
    if (interactor) {
        interactor->getCountryCode();
    }
}

void PhoneNumberPresenter::phoneNumberAnswered(const std::string& username,
                                               ApiOutcome<PhoneNumberEntity> outcome) {
    // Only the answer for the latest number moves the check's state. If "628123" was asked and
    // then "628124", the first answer leaves the check loading. The verdict is still passed on
    // below, and the screen makes its own comparison with the number it shows.
    if (username == state_.asked) {
        state_.check = loadStateOf(outcome);
    }
    const Availability verdict = readAvailability(outcome);
    didCheckPhoneNumber(username, verdict.available, verdict.message);
}

void PhoneNumberPresenter::numberChanged() {
    state_.numberAvailable = false;
}

void PhoneNumberPresenter::numberAnswered(bool available) {
    state_.numberAvailable = available;
}

void PhoneNumberPresenter::didCheckPhoneNumber(const std::string& username, bool available,
                                               const std::string& message) {
    if (auto* screen = view.get()) {
        screen->showPhoneNumberAnswer(username, available, message);
    }
}

void PhoneNumberPresenter::countryCodesAnswered(ApiOutcome<CountryCodeModel> outcome) {
    state_.countries = loadStateOf(outcome);
    const ApiFailure* failure = outcome.failure();
    // Other kinds of failure print nothing, but they too are kept in the state by the line above.
    if (failure &&
        (failure->kind == ApiFailure::Kind::network || failure->kind == ApiFailure::Kind::refused)) {
        std::cout << failure->message << "\n";
    }
    auto* screen = view.get();
    // The screen is called only when there is a list to show; otherwise its country label stays as
    // it is.
    if (screen && outcome.model()) {
        screen->showCountryCodes(*outcome.model());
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
    // The username is the full number with its dialling code, while the national number and the
    // code also travel separately. The type tells the next step that it was opened from the
    // profile editor.
    VerifyInput input;
    input.username = username;
    input.type = "edit-profile";
    input.phoneEditProfile = nationalNumber;
    input.phoneCode = phoneCode;
    router->goToVerify(std::move(input));
}

} // namespace orvo
