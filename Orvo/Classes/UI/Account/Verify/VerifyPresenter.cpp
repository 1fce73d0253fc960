/*
 * Stands between the code screen and its interactor and records where each request is. Outgoing
 * calls mark the matching state as loading, raise the overlay and then call the interactor.
 * Answers come in through the `...Answered` overrides, which settle the state first and then call
 * the base version; that picks a `did...` method, which takes the overlay down and informs the
 * screen. The countdown here is only numbers and a flag, driven by the screen's timer.
 */
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"

#include "Classes/UI/Account/Verify/VerifyRouter.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <optional>
#include <string>
#include <utility>

namespace orvo {

void VerifyPresenter::open(VerifyInput input) {
    state_.opened = std::move(input);
}

// The view is held weakly; if it has gone, the overlay is skipped and the request still goes out.
void VerifyPresenter::loadingOn() {
    if (auto* screen = view.get()) {
        screen->showLoadingView(true);
    }
}

// Returns the screen, or null if it has gone, so the answer methods can drop the overlay and test
// for the screen in one step.
VerifyViewProtocol* VerifyPresenter::loadingOff() {
    auto* screen = view.get();
    if (screen != nullptr) {
        screen->showLoadingView(false);
    }
    return screen;
}

void VerifyPresenter::requestOtp(const std::string& username, const std::string& type) {
    // Loading is set before the interactor is called, so an answer can only replace it and never
    // be overwritten by it. The other requests keep the same order.
    state_.code = LoadState<VerifyEntity>::loading();
    loadingOn();
    interactor->requestOtp(username, type);
}

void VerifyPresenter::verifyOtp(const std::string& username, const std::string& otp) {
    state_.typedCode = otp;
    state_.check = LoadState<VerifyOtpEntity>::loading();
    loadingOn();
    interactor->verifyOtp(username, otp);
}

void VerifyPresenter::keepTypedCode(const std::string& otp) {
    state_.typedCode = otp;
}

void VerifyPresenter::countdownStarted() {
    state_.secondsLeft = VerifyState::kCountdownSeconds;
    state_.countingDown = true;
}

// Returns the seconds as they were before this tick. From 60, the first tick returns 60 and leaves
// 59, the sixtieth returns 1 and leaves 0, and the sixty-first returns 0 and clears countingDown.
// The seconds never go below 0.
int VerifyPresenter::countdownTicked() {
    const int shown = state_.secondsLeft;
    if (shown != 0) {
        state_.secondsLeft = shown - 1;
    } else {
        state_.countingDown = false;
    }
    return shown;
}

void VerifyPresenter::countdownStopped() {
    state_.secondsLeft = VerifyState::kCountdownSeconds;
}

void VerifyPresenter::countdownEnded() {
    state_.countingDown = false;
}

void VerifyPresenter::registerAccount(const std::string& otp, const std::string& username,
                                      const std::string& password, const std::string& fullname,
                                      const std::string& dob, const std::string& gender,
                                      const std::string& deviceId, const std::string& phoneCode) {
    state_.submit = LoadState<LoginNewEntity>::loading();
    loadingOn();
    interactor->registerAccount(otp, username, password, fullname, dob, gender, deviceId, phoneCode);
}

void VerifyPresenter::changePassword(const std::string& otp, const std::string& password) {
    state_.submit = LoadState<LoginNewEntity>::loading();
    loadingOn();
    interactor->changePassword(otp, password, password);
}

void VerifyPresenter::editProfile(const std::string& phoneNumber, const std::string& email,
                                  const std::string& otp, const std::string& phoneCode) {
    state_.profileEdit = LoadState<NicknameEntity>::loading();
    loadingOn();
    interactor->editUserProfile(phoneNumber, email, otp, phoneCode);
}

void VerifyPresenter::goToSuccess(const std::string& type) {
    router->goToSuccess(type);
}

void VerifyPresenter::goToNewPassword(const std::string& username, const std::string& otp,
                                      const std::string& phoneCode) {
    router->goToNewPassword(username, otp, phoneCode);
}

void VerifyPresenter::didRequestOtp(VerifyEntity entity) {
    // Kept beyond this answer because the screen shows it again in the pop-up that offers a new
    // code.
    state_.codeMessage = entity.status ? entity.status->messageClient : std::string();
    if (auto* screen = loadingOff()) {
        screen->otpRequested(entity);
    }
}

void VerifyPresenter::didVerifyOtp() {
    if (auto* screen = loadingOff()) {
        screen->otpVerified();
    }
}

// The entity is passed on whatever its status; showSubmitResult decides between success and
// pop-up.
void VerifyPresenter::didReceiveLogin(LoginNewEntity entity) {
    if (auto* screen = loadingOff()) {
        screen->showSubmitResult(entity);
    }
}

void VerifyPresenter::didEditProfile() {
    if (auto* screen = loadingOff()) {
        screen->profileUpdated();
    }
}

void VerifyPresenter::didFail(const std::string& message) {
    if (auto* screen = loadingOff()) {
        screen->showError(message);
    }
}

void VerifyPresenter::otpRequestAnswered(ApiOutcome<VerifyEntity> outcome) {
    // The state has to be read from the outcome before it is moved into the base call, and it is
    // settled by the time the screen hears of the answer.
    state_.code = loadStateOf(outcome);
    VerifyInteractorOutputProtocol::otpRequestAnswered(std::move(outcome));
}

void VerifyPresenter::otpCheckAnswered(ApiOutcome<VerifyOtpEntity> outcome) {
    const VerifyOtpEntity* entity = outcome.model();
    // Unset means there is nothing to refuse: either code 0, or a transport failure that the
    // outcome itself carries. An answer without a status sets it to an empty text, which still
    // counts as a refusal. The test mirrors the one in the base otpCheckAnswered, so state and
    // screen agree; change both together.
    std::optional<std::string> refusal;
    if (entity && !(entity->status && entity->status->code == 0)) {
        refusal = entity->status ? entity->status->messageClient : "";
    }
    state_.check = answerState(outcome, refusal);
    VerifyInteractorOutputProtocol::otpCheckAnswered(std::move(outcome));
}

void VerifyPresenter::loginAnswered(ApiOutcome<LoginNewEntity> outcome) {
    state_.submit = loadStateOf(outcome);
    VerifyInteractorOutputProtocol::loginAnswered(std::move(outcome));
}

void VerifyPresenter::profileEditAnswered(ApiOutcome<NicknameEntity> outcome) {
    const NicknameEntity* entity = outcome.model();
    std::optional<std::string> refusal;
    // Same split as for the code check, except that the status is always present, so only a
    // nonzero code makes a refusal.
    if (entity && entity->status.code != 0) {
        refusal = entity->status.messageClient;
    }
    state_.profileEdit = answerState(outcome, refusal);
    VerifyInteractorOutputProtocol::profileEditAnswered(std::move(outcome));
}

} // namespace orvo
