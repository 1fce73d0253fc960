#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"

#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <cstdio>

namespace orvo {

void NewRegisterPresenter::selectTab(bool phone) {
    state_.tab = phone ? "phone" : "email";
}

void NewRegisterPresenter::selectPhoneCode(const std::string& phoneCode) {
    state_.phoneCode = AccountInput::withoutPlus(phoneCode);
}

std::string NewRegisterPresenter::phoneName(const std::string& number) const {
    return state_.phoneCode + AccountInput::droppingLeadingZero(number);
}

void NewRegisterPresenter::nameEdited(bool email) {
    (email ? state_.emailError : state_.phoneError) = true;
}

std::optional<std::string> NewRegisterPresenter::nameFormatError(bool email, const std::string& text) {
    if (email) {
        return AccountInput::isEmail(text)
                   ? std::nullopt
                   : std::optional<std::string>("please try again, email is incorrect");
    }
    return AccountInput::isPhoneNumber(text)
               ? std::nullopt
               : std::optional<std::string>("please try again, phone number is incorrect");
}

bool NewRegisterPresenter::passwordEdited(const std::string& password, const std::string& retype) {
    state_.passwordError = password.size() <= 7;
    if (retype.empty()) {
        return false;
    }
    retypeEdited(password, retype);
    return true;
}

void NewRegisterPresenter::retypeEdited(const std::string& password, const std::string& retype) {
    state_.retypeError = password != retype;
}

void NewRegisterPresenter::checkName(bool email, const std::string& name) {
    (email ? state_.askedEmail : state_.askedPhone) = name;
    (email ? state_.emailCheck : state_.phoneCheck) = LoadState<NewRegisterEntity>::loading();
    interactor->checkEmailPhone(name);
}

void NewRegisterPresenter::goToRegisterForm(const std::string& email, const std::string& number,
                                            const std::string& password) {
    if (state_.tab == "email") {
        router->goToRegisterForm(email, password, "");
    } else {
        router->goToRegisterForm(AccountInput::droppingLeadingZero(number), password, state_.phoneCode);
    }
}

void NewRegisterPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    router->goToCountryCode(delegate);
}

void NewRegisterPresenter::checkAnswered(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) {
    // An answer about a name a tab no longer holds (or the other tab's name) changes nothing.
    const bool forEmail = asked == state_.askedEmail;
    const bool forPhone = asked == state_.askedPhone;
    const auto kept = loadStateOf(outcome);
    if (forEmail) {
        state_.emailCheck = kept;
    }
    if (forPhone) {
        state_.phoneCheck = kept;
    }
    if (outcome.failure()) {
        std::printf("error\n");
        return;
    }
    if (auto* screen = view.get()) {
        screen->checkFinished();
    }
    const auto& entity = *outcome.model();
    const bool free = entity.status && entity.status->code == 0;
    for (const bool email : {true, false}) {
        if (!(email ? forEmail : forPhone)) {
            continue;
        }
        (email ? state_.emailError : state_.phoneError) = !free;
        if (auto* screen = view.get()) {
            screen->showCheckResult(email, entity);
        }
    }
}

} // namespace orvo
