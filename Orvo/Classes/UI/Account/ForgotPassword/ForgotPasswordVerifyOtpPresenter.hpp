#pragma once

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpState.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ForgotPasswordVerifyOtpApi.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Asks for a recovery code for a phone number and checks the code typed (never a reset).
class ForgotPasswordVerifyOtpPresenter : public BasePresenter<ForgotPasswordVerifyOtpView> {
public:
    explicit ForgotPasswordVerifyOtpPresenter(ForgotPasswordVerifyOtpView* view) : BasePresenter(view) {}

    const ForgotPasswordVerifyOtpState& state() const { return state_; }

    NetworkManager<ForgotPasswordVerifyOtpApi> provider;

    // Code 0: nothing more; code 23: showAlertAndBack; any other failure: showFailure.
    void getOtp(const std::string& phoneNumber);
    // Code 0: goToInputPassword; any failure: showFailure.
    void verifyOtp(const std::string& phoneNumber, const std::string& otp);

    // The answers; each is dropped once the view is gone. Loading ends before what the code
    // request's answer shows (a refusal leaves the screen) and after what the check's answer shows.
    void otpAnswered(ApiOutcome<GetOtpModel> outcome);
    void verifyAnswered(ApiOutcome<VerifyOtpModel> outcome);

private:
    ForgotPasswordVerifyOtpState state_;
};

} // namespace orvo
