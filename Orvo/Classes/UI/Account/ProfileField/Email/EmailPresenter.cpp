/*
 * Carries an availability check from the page to the interactor and its answer back to the page.
 * The course of the check is recorded when the answer arrives, but addressAvailable changes only
 * when the page calls addressChanged or addressAnswered, since the page knows which text is on
 * screen.
 */
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

void EmailPresenter::checkEmail(const std::string& address) {
    // Recorded before the request goes out, so the answer can be matched against it.
    state_.asked = address;
    state_.check = LoadState<PhoneNumberEntity>::loading();
    if (auto* screen = view.get()) {
        screen->showChecking();
    }
    if (interactor) {
        interactor->checkEmail(address);
    }
}

void EmailPresenter::emailAnswered(const std::string& address, ApiOutcome<PhoneNumberEntity> outcome) {
    if (address == state_.asked) {
        state_.check = loadStateOf(outcome);
    }
    const Availability verdict = readAvailability(outcome);
    didCheckEmail(address, verdict.available, verdict.message);
}

void EmailPresenter::addressChanged() {
    state_.addressAvailable = false;
}

void EmailPresenter::addressAnswered(bool available) {
    state_.addressAvailable = available;
}

void EmailPresenter::didCheckEmail(const std::string& address, bool available, const std::string& message) {
    if (auto* screen = view.get()) {
        if (available) {
            screen->showEmailAvailable(address, message);
        } else {
            screen->showEmailUnavailable(address, message);
        }
    }
}

void EmailPresenter::goToVerify(const std::string& address) {
    if (!router) {
        return;
    }
    VerifyInput input;
    input.username = address;
    input.type = "edit-profile";
    input.emailEditProfile = address;
    router->goToVerify(std::move(input));
}

} // namespace orvo
