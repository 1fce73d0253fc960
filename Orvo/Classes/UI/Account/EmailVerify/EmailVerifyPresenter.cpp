/*
 * Turns the typed text into a request and the service's answer into the next screen or an error
 * line. checkAccount stores what was asked, and emailPhoneChecked later reads that state to fill
 * the code step's input. The view is looked up anew on both sides of the request, since the screen
 * can be gone by then.
 */
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <utility>

namespace orvo {

namespace {

// The error line's text for the service's answer about an unknown account, if it names one.
std::optional<std::string> unknownAccountText(const std::string& messageServer) {
    // "Available" means the address is free to register, so no account has it. The match is exact;
    // another wording gives no text.
    if (messageServer == "Your email is Available") {
        return "Please Check Your Email";
    }
    if (messageServer == "Your phone is Available") {
        return "Please Check Your Phone Number";
    }
    return std::nullopt;
}

} // namespace

void EmailVerifyPresenter::selectPhoneCode(const std::string& phoneCode) {
    state_.phoneCode = AccountInput::withoutPlus(phoneCode);
}

void EmailVerifyPresenter::checkAccount(const std::string& typed, bool phoneMode) {
    std::string text = typed;
    if (phoneMode && !text.empty() && text.front() == '0') {
        text.erase(0, 1);
    }
    std::string sent;
    if (AccountInput::isEmail(text)) {
        sent = text;
    } else if (AccountInput::isPhoneNumber(text)) {
        // With code "62", typed "08123456789" loses its zero above and goes out as "628123456789".
        sent = state_.phoneCode + text;
    } else {
        if (auto* screen = view.get()) {
            screen->showError("Please Check Your Email");
        }
        return;
    }
    // Kept without the dial code, because VerifyInput carries the code in its own field.
    state_.username = text;
    state_.check = LoadState<EmailVerifyEntity>::loading();
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
    if (interactor) {
        interactor->checkEmailPhone(sent);
    }
}

void EmailVerifyPresenter::emailPhoneChecked(ApiOutcome<EmailVerifyEntity> outcome) {
    // Stored before the view check, so the state is right even when the screen has gone.
    state_.check = loadStateOf(outcome);
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->showLoadingView(false);
    if (const std::string* failure = state_.check->failure()) {
        screen->showError(*failure);
        return;
    }
    // A finished check that is no failure holds a value, so the dereference relies on the return
    // above.
    const EmailVerifyEntity& answer = *state_.check->value();
    if (answer.status && answer.status->code == 2) {
        VerifyInput input;
        input.username = state_.username;
        input.type = "forget-password";
        input.phoneCode = state_.phoneCode;
        if (router) {
            router->goToVerify(std::move(input));
        }
        return;
    }
    screen->showUnknownAccount(unknownAccountText(answer.status ? answer.status->messageServer : ""));
}

void EmailVerifyPresenter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    if (router) {
        router->goToCountryCode(delegate);
    }
}

} // namespace orvo
