#pragma once

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/UI/Account/KeyboardLift.hpp"
#include "Classes/UI/Account/Login/LoginView.hpp"
#include "Classes/UI/Account/Otp/OtpResendStep.hpp"
#include "Classes/UI/Account/Otp/OtpView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CustomButton;
class LoginPresenter;
class OtpPresenter;
struct OtpInput;

// The older phone sign-up's code step: asks for a code for the number as it appears (and again
// after a finished three-minute wait), registers the account with the typed code, fetches the news
// token and the profile, and shows the sign-up success screen. The number can be changed on the
// change-number step, which opens a new code screen.
class OtpViewController : public platform::UIViewController,
                          public OtpView,
                          public LoginView,
                          public CodeEntryViewDelegate {
public:
    OtpViewController();

    // The screen with its six values set; the caller pushes it.
    static std::shared_ptr<OtpViewController> create(const std::string& username, const std::string& password,
                                                     const std::string& fullName,
                                                     const std::string& registerType,
                                                     const std::vector<std::int64_t>& interest,
                                                     const std::vector<std::string>& interestStringArray);

    platform::WeakRef<platform::UIScrollView> scrollView;
    platform::WeakRef<platform::UILabel> otpNumberLbl;
    platform::WeakRef<CodeEntryView> otpView;
    platform::WeakRef<platform::UILabel> resendCodeLbl;
    platform::WeakRef<platform::UILabel> changePhoneNumber;
    platform::WeakRef<platform::UILabel> resendCode;
    platform::WeakRef<platform::UIView> viewChangeOrResend;
    platform::WeakRef<CustomButton> registerBtn;

    std::shared_ptr<OtpPresenter> presenter;
    std::shared_ptr<LoginPresenter> loginPresenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Starts the wait and asks for a code, unless a wait runs.
    void startResendOtp();
    // Registers with a complete code.
    void doClickVerify();
    void doClickChangePhoneNumber();
    bool isTimerEnabled() const { return resendStep_.isRunning(); }

    void codeDidChange(CodeEntryView& view) override;
    // OtpView
    void showOtpDialog(const std::string& message) override;
    void registerSuccess() override;
    // LoginView: the profile names the user to the analytics services; it does not navigate.
    void profileSuccess() override;
    // BaseView (both presenters)
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

private:
    std::string enteredOtp_;
    OtpResendStep resendStep_;
    // The inputs the step was opened with (none when built without its factory).
    const OtpInput& opened() const;

    KeyboardLift keyboardLift_;
};

} // namespace orvo
