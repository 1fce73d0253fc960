/*
 * Takes the new-password step from its opening data to its outcome, recording each stage in the
 * state before telling the screen. open() has to come first, since forgotPassword sends the stored
 * user name and code along with the password.
 */
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"

#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <utility>

namespace orvo {

void PasswordVerifyPresenter::open(std::string username, std::string otp, std::string phoneCode) {
    state_.username = std::move(username);
    state_.otp = std::move(otp);
    state_.phoneCode = std::move(phoneCode);
}

void PasswordVerifyPresenter::forgotPassword(const std::string& password) {
    if (AccountInput::isEmail(state_.username)) {
        state_.phoneCode.clear();
    }
    state_.newPassword = LoadState<PasswordVerifyEntity>::loading();
    if (auto* screen = view.get()) {
        screen->setLoading(true);
    }
    if (interactor) {
        interactor->forgotPassword(state_.username, password, state_.otp, state_.phoneCode);
    }
}

void PasswordVerifyPresenter::forgotPasswordAnswered(ApiOutcome<PasswordVerifyEntity> outcome) {
    const PasswordVerifyEntity* answer = outcome.model();
    std::optional<std::string> refusal;
    // An answer without a status block counts as a refusal with an empty text, so the optional is
    // set though the string is empty. Code 0 leaves it unset, and so does a failure, which has no
    // model.
    if (answer && (!answer->status || answer->status->code != 0)) {
        refusal = answer->status ? answer->status->messageServer : "";
    }
    // Stored before the screen is looked up, so the state is right even when the screen has gone.
    state_.newPassword = answerState(outcome, refusal);
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->setLoading(false);
    if (const ApiFailure* failure = outcome.failure()) {
        screen->showError(failure->message);
    } else if (refusal) {
        screen->showRefusal(*refusal);
    } else if (router) {
        router->goToSuccess();
    }
}

} // namespace orvo
