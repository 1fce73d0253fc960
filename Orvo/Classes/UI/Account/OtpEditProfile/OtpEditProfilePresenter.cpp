/*
 * Sends the code request and the code check in the same pattern: mark the state as loading, tell
 * the view, then send with a weakly bound callback. Each answer is written to its own part of the
 * state, so one request does not overwrite the result of the other.
 */
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void OtpEditProfilePresenter::getOtp(const std::string& phone) {
    state_.code = LoadState<GetOtpModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::getOtp{phone},
                     deliver<GetOtpModel>(platform::WeakRef<OtpEditProfilePresenter>(this),
                                          &OtpEditProfilePresenter::otpAnswered));
}

void OtpEditProfilePresenter::verifyOtp(const std::string& phone, const std::string& otp) {
    state_.check = LoadState<VerifyOtpModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::verifyOtp{phone, otp},
                     deliver<VerifyOtpModel>(platform::WeakRef<OtpEditProfilePresenter>(this),
                                             &OtpEditProfilePresenter::verifyAnswered));
}

void OtpEditProfilePresenter::otpAnswered(ApiOutcome<GetOtpModel> outcome) {
    state_.code = loadStateOf(outcome);
    // The state is already updated at this point, so it holds the answer even if the view is gone.
    // The lambda covers success only; showAnswer handles failures and the end of loading.
    showAnswer(view(), outcome, [](OtpEditProfileView& screen, const GetOtpModel&) { screen.otpSent(); });
}

void OtpEditProfilePresenter::verifyAnswered(ApiOutcome<VerifyOtpModel> outcome) {
    state_.check = loadStateOf(outcome);
    showAnswer(view(), outcome,
               [](OtpEditProfileView& screen, const VerifyOtpModel&) { screen.otpVerified(); });
}

} // namespace orvo
