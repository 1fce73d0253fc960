/*
 * Drives the code step from its first appearance to the sign-up success screen. Loading the view
 * wires taps, styling and the resend step; each appearance then tries to start a wait and, if one
 * starts, asks for a code. Typing switches the register button on and off, and a tap on it sends
 * the code with the values the screen was opened with. Those values live in the presenter's state,
 * not in the screen. After an accepted registration a second presenter fetches the news token and
 * the profile while the success screen is pushed.
 */
#include "Classes/UI/Account/Otp/OtpViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ChangePhoneNumber/ChangePhoneNumberViewController.hpp"
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "Classes/UI/Account/Otp/OtpNib.hpp"
#include "Classes/UI/Account/Otp/OtpPresenter.hpp"
#include "Classes/UI/Account/ProfileIdentity.hpp"
#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

// Registration happens here so that the interface file exists by the time the view is loaded.
OtpViewController::OtpViewController() : platform::UIViewController("OtpViewController") {
    registerOtpNib();
}

std::shared_ptr<OtpViewController>
OtpViewController::create(const std::string& username, const std::string& password,
                          const std::string& fullName, const std::string& registerType,
                          const std::vector<std::int64_t>& interest,
                          const std::vector<std::string>& interestStringArray) {
    auto screen = std::make_shared<OtpViewController>();
    screen->presenter = std::make_shared<OtpPresenter>(screen.get());
    screen->presenter->open({username, password, fullName, registerType, interest, interestStringArray});
    return screen;
}

// The fallback is static because a reference is returned: it has to outlive the call. Without a
// presenter, all the values read as empty.
const OtpInput& OtpViewController::opened() const {
    static const OtpInput unopened;
    return presenter ? presenter->state().opened : unopened;
}

void OtpViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    keyboardLift_.attach(*this);
    if (auto* code = otpView.get()) {
        code->codeDelegate = this;
        code->digitColor = platform::UIColor::white();
        code->lineColor = platform::UIColor::white();
        code->cursorColor = platform::UIColor::white();
        code->emptyColor = platform::UIColor::darkGray();
    }
    if (auto* button = registerBtn.get()) {
        // Touches come one at a time here, so the button needs no exclusive-touch flag.
        button->setEnabled(false);
    }
    // The labels keep these tap actions, so they hold the screen weakly and do nothing once it is
    // gone.
    platform::WeakRef<OtpViewController> self(this);
    auto onTap = [self](void (OtpViewController::*action)()) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([self, action](platform::UIGestureRecognizer&) {
            if (auto* screen = self.get()) {
                (screen->*action)();
            }
        });
        return tap;
    };
    if (auto* label = changePhoneNumber.get()) {
        label->setUserInteractionEnabled(true);
        label->addGestureRecognizer(onTap(&OtpViewController::doClickChangePhoneNumber));
    }
    if (auto* label = resendCode.get()) {
        label->setUserInteractionEnabled(true);
        label->addGestureRecognizer(onTap(&OtpViewController::startResendOtp));
    }
    // A presenter set by the factory must be kept, as it carries the opened values; a new one
    // would start with empty ones.
    if (!presenter) {
        presenter = std::make_shared<OtpPresenter>(this);
    }
    loginPresenter = std::make_shared<LoginPresenter>(this);
    // Has to follow the loading of the outlets and come before the first appearance, which starts
    // the wait and shows it in these views.
    resendStep_.bind(resendCodeLbl.get(), viewChangeOrResend.get());
    if (auto* label = otpNumberLbl.get()) {
        // The plus sign is added for display only: a username of "6281" reads as "+6281".
        label->setText(opened().registerType == "PHONE"
                           ? "Verification code was sent via SMS to your phone number +" + opened().username
                           : std::string("Please check the verification code that sent to your Email."));
    }
    view()->setBackgroundColor(palette::darkGrey);
}

void OtpViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "OTP", false, TypeAnalytic::other);
    // Runs on every appearance, so coming back to this screen asks for a new code if the wait has
    // ended, and changes nothing while it still runs.
    startResendOtp();
}

void OtpViewController::startResendOtp() {
    // The wait begins before the request is sent and is not undone by a failure, so a failed
    // request also has to wait before the next try.
    if (!resendStep_.start()) {
        return;
    }
    // Only the code request uses this converted form; registration sends the username as it was
    // opened.
    presenter->getOtp(AccountInput::legacyCodeRequestForm(opened().username));
}

void OtpViewController::doClickVerify() {
    auto code = OtpResendStep::typedCode(otpView.get());
    // An incomplete code ends here without a request or a message, even if the button was somehow
    // tapped.
    if (!code) {
        return;
    }
    enteredOtp_ = *code;
    const auto& in = opened();
    presenter->registerAccount(in.username, in.password, in.fullName, enteredOtp_, in.interest,
                               in.interestStringArray);
}

void OtpViewController::doClickChangePhoneNumber() {
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    const auto& in = opened();
    navigation->pushViewController(
        ChangePhoneNumberViewController::create(in.username, in.password, in.fullName, in.registerType,
                                                in.interest, in.interestStringArray),
        true);
}

void OtpViewController::codeDidChange(CodeEntryView& view) {
    if (auto* button = registerBtn.get()) {
        // Works both ways: removing a digit from a complete code disables the button again.
        button->setEnabled(view.hasValidCode());
    }
}

void OtpViewController::showOtpDialog(const std::string& message) {
    showNoDataDialog(*this, "", message, false);
}

void OtpViewController::registerSuccess() {
    // Relies on the presenter having stored the accepted registration before this call. If no
    // token is stored, an empty string is sent.
    loginPresenter->postTokenNews(Defaults::get(DefaultsKeys::token).value_or(""));
    loginPresenter->getUserProfile();
    auto success = std::make_shared<SuccessSignUpViewController>();
    success->open({.isPhoneNumber = true});
    // The push leaves this screen on the stack below, so it and its login presenter are still
    // there when the two answers arrive.
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(success, true);
    }
}

void OtpViewController::profileSuccess() {
    shareStoredProfileIdentity();
}

void OtpViewController::startLoading() {
    showLoading(*this, true);
}

void OtpViewController::finishLoading() {
    showLoading(*this, false);
}

void OtpViewController::showFailure(const std::string& message) {
    showNoDataDialog(*this, "", message, false);
}

} // namespace orvo
