#pragma once

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/UI/Account/KeyboardLift.hpp"
#include "Classes/UI/Account/Otp/OtpResendStep.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class OtpEditProfilePresenter;
struct OtpEditProfileState;

// Proves that the user holds a new phone number: asks for a code as it appears, counts three
// minutes down before a new code may be asked for, and sends the typed code for checking. Any
// failure's "Ok" leaves the screen; the countdown ends with the screen.
class OtpEditProfileViewController : public platform::UIViewController,
                                     public OtpEditProfileView,
                                     public CodeEntryViewDelegate {
public:
    static constexpr int CONSTANT_TIMER_GIVEN = ResendCountdown::kSeconds;

    OtpEditProfileViewController();
    ~OtpEditProfileViewController() override;

    // The screen for the new number `phone` (with its calling code), opened from the profile
    // editor or not; the caller pushes it.
    static std::shared_ptr<OtpEditProfileViewController> create(std::string phone, bool isFromProfile);

    platform::WeakRef<platform::UILabel> otpCodeLbl;
    platform::WeakRef<CodeEntryView> tvOtp;
    platform::WeakRef<platform::UILabel> resendCodeLbl;
    platform::WeakRef<platform::UILabel> resendCode;
    platform::WeakRef<platform::UIButton> nextBtn;

    std::shared_ptr<OtpEditProfilePresenter> presenter;
    // The wait before a new code may be asked for runs.
    bool isTimerEnabled() const { return resendStep_.isRunning(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Starts a countdown and asks for a code, unless one is running.
    void startResendOtp();
    // The next button: sends a complete code for checking.
    void doClickNext();

    void codeDidChange(CodeEntryView& view) override;
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void otpSent() override {}
    void otpVerified() override;

private:
    // What the screen was opened with (nothing when built without its factory).
    const OtpEditProfileState& opened() const;

    KeyboardLift keyboardLift_;
    // The countdown label and the way to ask again; the wait ends with the screen.
    OtpResendStep resendStep_;
};

} // namespace orvo
