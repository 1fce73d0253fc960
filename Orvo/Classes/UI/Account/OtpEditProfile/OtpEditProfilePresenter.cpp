#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"

#include "Classes/UI/Account/ShowAnswer.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

void OtpEditProfilePresenter::getOtp(const std::string& phone) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::getOtp{phone},
                     deliver<GetOtpModel>(platform::WeakRef<OtpEditProfilePresenter>(this),
                                          &OtpEditProfilePresenter::otpAnswered));
}

void OtpEditProfilePresenter::verifyOtp(const std::string& phone, const std::string& otp) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(OtpEditProfileApi::verifyOtp{phone, otp},
                     deliver<VerifyOtpModel>(platform::WeakRef<OtpEditProfilePresenter>(this),
                                             &OtpEditProfilePresenter::verifyAnswered));
}

void OtpEditProfilePresenter::otpAnswered(ApiOutcome<GetOtpModel> outcome) {
    showAnswer(view(), outcome, [](OtpEditProfileView& screen, const GetOtpModel&) { screen.otpSent(); });
}

void OtpEditProfilePresenter::verifyAnswered(ApiOutcome<VerifyOtpModel> outcome) {
    showAnswer(view(), outcome,
               [](OtpEditProfileView& screen, const VerifyOtpModel&) { screen.otpVerified(); });
}

} // namespace orvo
