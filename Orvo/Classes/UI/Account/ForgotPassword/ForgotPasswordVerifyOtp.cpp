/*
 * Requests a one-time code for the account given to open, checks what the user types, and passes
 * the account and code on to the new-password screen. viewDidLoad binds the resend step and
 * creates the presenter; viewWillAppear then asks for a code through startResendOtp, the same path
 * a tap on the resend label takes. Typing drives codeDidChange, which switches the Next button,
 * and doClickNext sends the code for checking. open has to be called before the view loads,
 * because the account is written into the heading there.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtp.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordController.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpPresenter.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

std::vector<std::shared_ptr<platform::UIView>> makeRecoveryCodeViews(platform::Object* owner) {
    auto* screen = dynamic_cast<ForgotPasswordVerifyOtp*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    const double inner = width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto sentTo = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::white(), 2),
                                CGRect{24, 110, inner, 40}, "recoveryCode.sentTo");
    // Centred by splitting the remaining width: on a screen 375 wide, x is (375 - 200) / 2 = 87.5.
    auto code = nibparts::add(*root, std::make_shared<CodeEntryView>(),
                              CGRect{(width - 200) / 2, 170, 200, 48}, "recoveryCode.code");
    code->setBackgroundColor(palette::surfaceGrey);
    auto countdown = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::lightGray(), 1),
                                   CGRect{24, 234, inner, 24}, "recoveryCode.countdown");
    // Has the same frame as the countdown, so the two labels must not be visible together; this
    // one starts hidden.
    auto resend = nibparts::add(*root, nibparts::label(UIFont::boldSystemFont(14), legacynib::red(), 1),
                                CGRect{24, 234, inner, 24}, "recoveryCode.resend");
    resend->setText("Resend code");
    resend->setHidden(true);
    auto next =
        nibparts::add(*root, legacynib::redButton("Next"), CGRect{24, 282, inner, 44}, "recoveryCode.next");
    if (screen != nullptr) {
        screen->otpCodeLbl = sentTo.get();
        screen->tvOtp = code.get();
        screen->resendCodeLbl = countdown.get();
        screen->resendCode = resend.get();
        screen->nextBtn = next.get();
        next->addTarget(screen, &ForgotPasswordVerifyOtp::doClickNext, platform::touchUpInside);
    }
    return {root};
}

} // namespace

ForgotPasswordVerifyOtp::ForgotPasswordVerifyOtp() : platform::UIViewController("ForgotPasswordVerifyOtp") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeRecoveryCodeViews);
    }
}

void ForgotPasswordVerifyOtp::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // Next stays disabled until codeDidChange sees a complete entry, since no code has been typed
    // yet.
    if (auto* button = nextBtn.get()) {
        button->setEnabled(false);
    }
    if (auto* code = tvOtp.get()) {
        code->codeDelegate = this;
        code->digitColor = UIColor::white();
        code->lineColor = UIColor::white();
        code->cursorColor = UIColor::white();
        code->emptyColor = UIColor::darkGray();
    }
    // The label holds the recognizer and the recognizer holds this action, so a strong reference
    // to the screen would form a cycle and keep it alive.
    platform::WeakRef<ForgotPasswordVerifyOtp> self(this);
    if (auto* label = resendCode.get()) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* screen = self.get()) {
                screen->startResendOtp();
            }
        });
        // Labels ignore touches by default in UIKit; without this the tap would never reach the
        // recognizer.
        label->setUserInteractionEnabled(true);
        label->addGestureRecognizer(tap);
    }
    // The binding and the presenter must both be ready before viewWillAppear, which starts the
    // resend step and uses the presenter without a check.
    resendStep_.bind(resendCodeLbl.get(), resendCode.get());
    presenter = std::make_shared<ForgotPasswordVerifyOtpPresenter>(this);
    if (auto* label = otpCodeLbl.get()) {
        label->setText(kSentTo + emailPhone_.value_or(""));
    }
}

void ForgotPasswordVerifyOtp::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    // Runs on each appearance, so coming back from the password screen also tries to start a new
    // request; start decides whether it goes out.
    startResendOtp();
    showStatusBarBackdropWithoutPillars();
    setupNavigationBar(*this, "Forgot Password", false, TypeAnalytic::other);
}

void ForgotPasswordVerifyOtp::startResendOtp() {
    // A refusal from start ends the call with no request, whether it came from a tap or from the
    // screen appearing.
    if (!resendStep_.start()) {
        return;
    }
    // The code is requested with a converted form of the account, while doClickNext checks it
    // against the account as open received it. Keep the two forms apart when changing either call.
    presenter->getOtp(AccountInput::legacyCodeRequestForm(emailPhone_.value_or("")));
}

void ForgotPasswordVerifyOtp::doClickNext() {
    auto code = OtpResendStep::typedCode(tvOtp.get());
    if (!code) {
        return;
    }
    // Keeps the code that was sent for checking, so goToInputPassword hands on that one even if
    // the entry is edited while the answer is on its way.
    enteredOtp_ = *code;
    presenter->verifyOtp(emailPhone_.value_or(""), enteredOtp_);
}

void ForgotPasswordVerifyOtp::codeDidChange(CodeEntryView& view) {
    if (auto* button = nextBtn.get()) {
        button->setEnabled(view.hasValidCode());
    }
}

void ForgotPasswordVerifyOtp::goToInputPassword() {
    auto next = std::make_shared<ForgotPasswordInputPasswordController>();
    // Passes the account and code before the push, so the new screen has them from the moment it
    // can be used.
    next->open(emailPhone_, enteredOtp_);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(next, true);
    }
}

// Unlike showFailure, which leaves the user here to try again, this goes back one screen, but not
// until the alert is confirmed. The handler does nothing if the screen or its navigation
// controller is gone by then.
void ForgotPasswordVerifyOtp::showAlertAndBack(const std::string& message) {
    platform::WeakRef<ForgotPasswordVerifyOtp> self(this);
    showAlert(*this, std::nullopt, message, "Ok", [self](platform::UIAlertAction&) {
        if (auto* screen = self.get(); screen && screen->navigationController()) {
            screen->navigationController()->popViewController(true);
        }
    });
}

void ForgotPasswordVerifyOtp::startLoading() {
    showLoading(*this, true);
}

void ForgotPasswordVerifyOtp::finishLoading() {
    showLoading(*this, false);
}

void ForgotPasswordVerifyOtp::showFailure(const std::string& message) {
    showAlert(*this, std::string("Alert"), message, "OK");
}

} // namespace orvo
