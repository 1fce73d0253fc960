#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpView.hpp"
#include "Core/Network/ForgotPasswordVerifyOtpApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Asks for a recovery code for a phone number and checks the code typed (never a reset).
class ForgotPasswordVerifyOtpPresenter : public BasePresenter<ForgotPasswordVerifyOtpView> {
public:
    static constexpr std::int64_t kTooManyCodes = 23;

    explicit ForgotPasswordVerifyOtpPresenter(ForgotPasswordVerifyOtpView* view) : BasePresenter(view) {}

    NetworkManager<ForgotPasswordVerifyOtpApi> provider;

    // Code 0: nothing more; code 23: showAlertAndBack; any other failure: showFailure.
    void getOtp(const std::string& phoneNumber);
    // Code 0: goToInputPassword; any failure: showFailure.
    void verifyOtp(const std::string& phoneNumber, const std::string& otp);
};

} // namespace orvo
