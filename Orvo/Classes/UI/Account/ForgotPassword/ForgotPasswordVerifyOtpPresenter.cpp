/*
 * Runs the two requests of the recovery code screen: asking for a code and checking the typed one.
 * Each request marks its slot in the state as loading, starts the screen's loading display and
 * names the method that takes the answer. That method records the outcome in the same slot, then
 * tells the screen what to show or where to go.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpPresenter.hpp"

#include "Classes/UI/Account/Otp/TooManyCodes.hpp"
#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void ForgotPasswordVerifyOtpPresenter::getOtp(const std::string& phoneNumber) {
    state_.code = LoadState<GetOtpModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(ForgotPasswordVerifyOtpApi::getOtp{phoneNumber},
                     deliver<GetOtpModel>(platform::WeakRef<ForgotPasswordVerifyOtpPresenter>(this),
                                          &ForgotPasswordVerifyOtpPresenter::otpAnswered));
}

void ForgotPasswordVerifyOtpPresenter::otpAnswered(ApiOutcome<GetOtpModel> outcome) {
    // Recorded before the screen is looked up, so the state holds the answer even when no screen
    // is left to show it.
    state_.code = loadStateOf(outcome);
    auto* screen = view();
    if (screen == nullptr) {
        return;
    }
    screen->finishLoading();
    // Code 23 is also a failure, so it is tested first; otherwise the general branch would show
    // the message without leaving the screen.
    if (const auto* failure = outcome.failure(); failure && isTooManyCodes(*failure)) {
        screen->showAlertAndBack(failure->message);
    } else if (failure) {
        screen->showFailure(failure->message);
    }
}

void ForgotPasswordVerifyOtpPresenter::verifyOtp(const std::string& phoneNumber, const std::string& otp) {
    state_.check = LoadState<VerifyOtpModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(ForgotPasswordVerifyOtpApi::verifyOtp{phoneNumber, otp, false},
                     deliver<VerifyOtpModel>(platform::WeakRef<ForgotPasswordVerifyOtpPresenter>(this),
                                             &ForgotPasswordVerifyOtpPresenter::verifyAnswered));
}

void ForgotPasswordVerifyOtpPresenter::verifyAnswered(ApiOutcome<VerifyOtpModel> outcome) {
    state_.check = loadStateOf(outcome);
    showAnswer(view(), outcome, [](ForgotPasswordVerifyOtpView& screen, const VerifyOtpModel&) {
        screen.goToInputPassword();
    });
}

} // namespace orvo
