#pragma once

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpView.hpp"
#include "Classes/UI/Account/Otp/OtpResendStep.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

class CustomButton;
class ForgotPasswordVerifyOtpPresenter;

// The code step of the older recovery by phone: asks for a code for `emailPhone` as it appears (and
// again after a finished three-minute wait), checks the typed code and goes on to the new
// password. The wait ends with the screen.
class ForgotPasswordVerifyOtp : public platform::UIViewController,
                                public ForgotPasswordVerifyOtpView,
                                public CodeEntryViewDelegate {
public:
    static constexpr const char* kSentTo = "OTP code was sent via SMS to your phone number ";

    ForgotPasswordVerifyOtp();

    platform::WeakRef<platform::UILabel> otpCodeLbl;
    platform::WeakRef<CodeEntryView> tvOtp;
    platform::WeakRef<platform::UILabel> resendCodeLbl;
    platform::WeakRef<platform::UILabel> resendCode;
    platform::WeakRef<CustomButton> nextBtn;
    // The e-mail address or number the code goes to, as the entry step opened the screen with it.
    void open(std::string emailPhone) { emailPhone_ = std::move(emailPhone); }
    const std::optional<std::string>& emailPhone() const { return emailPhone_; }
    std::shared_ptr<ForgotPasswordVerifyOtpPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void startResendOtp();
    void doClickNext();
    bool isTimerEnabled() const { return resendStep_.isRunning(); }

    void codeDidChange(CodeEntryView& view) override;
    // ForgotPasswordVerifyOtpView
    void goToInputPassword() override;
    void showAlertAndBack(const std::string& message) override;
    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

private:
    std::optional<std::string> emailPhone_;
    std::string enteredOtp_;
    OtpResendStep resendStep_;
};

} // namespace orvo
