/*
 * Runs the one-time-code screen: it asks for a code on loading, moves the focus through four
 * one-character fields, and sends the joined code once the last is filled. When the code is
 * accepted, the type the screen was opened with decides what follows: registration, a new
 * password, a password change or a profile change. The screen owns the repeating timer, while the
 * presenter holds the seconds and the running flag. Input and state are read back from the
 * presenter, so most methods do little or nothing without one.
 */
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/Verify/VerifyNib.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>

namespace orvo {

namespace {

constexpr platform::UIColor kTimerWhite = platform::UIColor::rgb255(250, 250, 250);
constexpr platform::UIColor kResendRed = palette::red;

// The text's length in UTF-16 units, as the phone's text fields count it.
std::size_t utf16Length(const std::string& text) {
    // Each UTF-8 character counts once, at its lead byte; continuation bytes (10xxxxxx) are
    // skipped. Lead bytes from 0xF0 start four-byte characters, which need a surrogate pair. So
    // "7" gives 1, "é" (two bytes) gives 1 and an emoji of four bytes gives 2.
    std::size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

VerifyViewController::VerifyViewController() : BaseViewController("VerifyViewController") {
    // The interface has to be registered before the view is first loaded under the name given to
    // the base class.
    registerVerifyNib();
}

VerifyViewController::~VerifyViewController() {
    // A repeating timer would otherwise go on firing after the screen is gone.
    if (countdownTimer_) {
        countdownTimer_->invalidate();
    }
}

const VerifyInput& VerifyViewController::opened() const {
    // Static, so the returned reference stays valid when there is no presenter; callers then see
    // empty fields.
    static const VerifyInput unopened;
    return presenter_ ? presenter_->state().opened : unopened;
}

// The address the code is sent to and checked against; both requests must use it, or the check
// would name another account. An e-mail address goes as it is. With phone code "62" and username
// "812345" the result is "62812345", but for "edit-profile" it is "812345".
std::string VerifyViewController::serviceAddress() const {
    const auto& in = opened();
    if (AccountInput::isEmail(in.username)) {
        return in.username;
    }
    return (in.type == "edit-profile" ? "" : in.phoneCode) + in.username;
}

// The pointers are null before the outlets are connected or once the views are gone, so callers
// test each one.
std::array<platform::UITextField*, 4> VerifyViewController::codeFields() const {
    const auto& codes = outlets_.tfCodes;
    return {codes[0].get(), codes[1].get(), codes[2].get(), codes[3].get()};
}

void VerifyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigationBar(*this, "Verification", false, TypeAnalytic::other);
    setupCodeFields();
    // The wait starts with the request, not with its answer, so a failed request also has to wait
    // before another can be asked for.
    startCountdown();
    if (presenter_) {
        presenter_->requestOtp(serviceAddress(), opened().type);
    }
    for (auto* field : codeFields()) {
        if (field) {
            field->setDelegate(this);
        }
    }
}

void VerifyViewController::setupCodeFields() {
    for (auto* field : codeFields()) {
        if (field) {
            field->addTarget(this, &VerifyViewController::textFieldDidChange, platform::editingChanged);
        }
    }
    if (auto* stack = outlets_.stackViewCode.get()) {
        stack->setHidden(false);
    }
    if (auto* label = outlets_.lblVerification.get()) {
        label->setHidden(true);
    }
    if (auto* label = outlets_.lblNumberPhone.get()) {
        label->setHidden(false);
        // Uses the same e-mail test as serviceAddress, so the text names the channel that matches
        // the address.
        label->setText(AccountInput::isEmail(opened().username)
                           ? "Please enter verification code, sent via Email :"
                           : "Please enter verification code, sent via Sms :");
    }
    if (auto* label = outlets_.lblTimer.get()) {
        label->setHidden(false);
    }
}

void VerifyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    // Only warns; the request sent in viewDidLoad is neither held back nor repeated.
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
}

void VerifyViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

// This also runs when another screen is pushed on top. The screen is then neither leaving its
// parent nor being dismissed, so the countdown goes on.
void VerifyViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Off the navigation stack, the countdown has nobody to count for.
    if ((isMovingFromParent() || isBeingDismissed()) && countdownTimer_) {
        countdownTimer_->invalidate();
        if (presenter_) {
            presenter_->countdownEnded();
        }
    }
}

void VerifyViewController::startCountdown() {
    if (presenter_) {
        presenter_->countdownStarted();
    }
    if (auto* label = outlets_.lblTimer.get()) {
        label->setUserInteractionEnabled(false);
    }
    // The earlier timer must stop first, or two timers would tick and the seconds would fall twice
    // as fast.
    if (countdownTimer_) {
        countdownTimer_->invalidate();
    }
    // The timer holds the screen weakly, so a running countdown does not keep it alive.
    countdownTimer_ = platform::RunLoop::main().scheduleTimer(
        1.0, true, [self = platform::WeakRef<VerifyViewController>(this)](platform::Timer&) {
            if (auto* screen = self.get()) {
                screen->updateTime();
            }
        });
}

void VerifyViewController::updateTime() {
    if (!presenter_) {
        return;
    }
    // The value returned is the one to show, while the flag read below is already that of the
    // state after the tick. 60 gives "01:00" (60 / 60 = 1, 60 % 60 = 0) and 59 gives "00:59". The
    // tick that returns 0 clears the flag, so "00:00" is replaced by "Resend Code" within the same
    // call.
    const int t = presenter_->countdownTicked();
    if (auto* label = outlets_.lblTimer.get()) {
        platform::NSAttributedString text("Resend code ", {std::nullopt, kTimerWhite, std::nullopt});
        text.append(platform::NSAttributedString(twoDigits((t % 3600) / 60) + ":" + twoDigits(t % 60)));
        label->setAttributedText(text);
    }
    if (presenter_->state().countingDown) {
        return;
    }
    stopCountdown();
}

// Runs both when the wait is over and after an accepted code. It turns the timer label into the
// resend button and stops the timer.
void VerifyViewController::stopCountdown() {
    if (auto* label = outlets_.lblVerification.get()) {
        label->setHidden(true);
    }
    if (auto* label = outlets_.lblTimer.get()) {
        label->setAttributedText(std::nullopt);
        label->setText("Resend Code");
        label->setTextColor(kResendRed);
        label->setUserInteractionEnabled(true);
        // This method can run many times for the same label. Without the flag each run would add
        // another recognizer, and one tap would call resendTapped several times.
        if (!timerTapInstalled_) {
            auto tap = std::make_shared<platform::UITapGestureRecognizer>();
            tap->addTarget(this, &VerifyViewController::resendTapped);
            label->addGestureRecognizer(tap);
            timerTapInstalled_ = true;
        }
    }
    if (countdownTimer_) {
        countdownTimer_->invalidate();
    }
    if (presenter_) {
        presenter_->countdownStopped();
    }
}

void VerifyViewController::resendTapped(platform::UIGestureRecognizer& recognizer) {
    (void)recognizer;
    resendCode();
}

void VerifyViewController::resendCode() {
    // A tap does nothing while the presenter still counts.
    if (!presenter_ || presenter_->state().countingDown) {
        return;
    }
    clearCodeFields();
    // No code is requested yet: the pop-up repeats the last code request's message, and its button
    // leads to requestNewCode.
    showOtpPopup(presenter_->state().codeMessage, true);
}

// Sends the request again for the same address and type and starts the wait anew, which also
// disables taps on the label.
void VerifyViewController::requestNewCode() {
    if (presenter_) {
        presenter_->requestOtp(serviceAddress(), opened().type);
    }
    startCountdown();
    if (auto* label = outlets_.lblVerification.get()) {
        label->setHidden(true);
    }
}

// With `offersNewCode` the OK button asks for a new code; without it the button gets no action
// from here. The action holds the screen weakly, since the tap may come after the screen has gone.
void VerifyViewController::showOtpPopup(const std::string& message, bool offersNewCode) {
    platform::WeakRef<VerifyViewController> self(this);
    PopUpReminderNew::show([&](PopUpReminderNew& popup) {
        popup.title = "OTP Limits";
        popup.desc = message;
        popup.titleRedBtn = "OK";
        popup.isCloseBtnEnable = false;
        if (offersNewCode) {
            popup.btnRedAlreadyTapped = [self] {
                if (auto* screen = self.get()) {
                    screen->requestNewCode();
                }
            };
        }
    });
}

void VerifyViewController::clearCodeFields() {
    for (auto* field : codeFields()) {
        if (field) {
            field->setText("");
        }
    }
}

// Joins the fields in order and leaves no mark for an empty one: "1", "2", "" and "4" give "124".
std::string VerifyViewController::joinedCode() const {
    std::string code;
    for (auto* field : codeFields()) {
        if (field) {
            code += field->text();
        }
    }
    return code;
}

bool VerifyViewController::shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                                  const std::string& replacement) {
    // Judges the text as it would be after the edit. Typing "5" into an empty field gives length 1
    // and passes; adding "6" gives "56" and is refused. Deleting passes, while an emoji of two
    // units is refused even in an empty field.
    return utf16Length(range.applied(field.text(), replacement)) < 2;
}

void VerifyViewController::textFieldDidChange(platform::UITextField* field) {
    const auto fields = codeFields();
    // Finds which of the four fields changed; a null or unknown field is ignored.
    std::size_t index = 0;
    while (index < fields.size() && fields[index] != field) {
        ++index;
    }
    if (field == nullptr || index == fields.size()) {
        return;
    }
    // One character means the field was just filled. Indexes 0 to 2 move the focus on; index 3
    // closes the keyboard and sends the joined code for checking.
    if (utf16Length(field->text()) == 1) {
        if (index < 3) {
            if (fields[index + 1]) {
                fields[index + 1]->becomeFirstResponder();
            }
            return;
        }
        field->resignFirstResponder();
        if (presenter_) {
            presenter_->verifyOtp(serviceAddress(), joinedCode());
        }
        return;
    }
    // An emptied field passes the focus back, so deleting in the third returns to the second. The
    // first has nowhere to go back to.
    if (field->text().empty() && index > 0 && fields[index - 1]) {
        fields[index - 1]->becomeFirstResponder();
    }
}

void VerifyViewController::showLoadingView(bool show) {
    // The work is queued, so the screen is held weakly and may have gone by the time it runs.
    platform::RunLoop::main().async([self = platform::WeakRef<VerifyViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

// Code 0 shows nothing and leaves the user to type. A refusal or a missing status opens the pop-up
// without an action.
void VerifyViewController::otpRequested(const VerifyEntity& entity) {
    if (!entity.status) {
        showOtpPopup("", false);
        return;
    }
    if (entity.status->code != 0) {
        showOtpPopup(entity.status->messageClient, false);
    }
}

void VerifyViewController::otpVerified() {
    if (!presenter_) {
        return;
    }
    // The code is read from the fields again, so this must come before clearCodeFields below,
    // which would leave it empty.
    presenter_->keepTypedCode(joinedCode());
    const std::string stringOfOtp = presenter_->state().typedCode;
    const auto& in = opened();
    if (in.type == "registration") {
        // The username goes without the calling code, which is a separate argument here, unlike in
        // serviceAddress.
        presenter_->registerAccount(stringOfOtp, in.username, in.password, in.fullname, in.dob, in.gender,
                                    currentDeviceId(), in.phoneCode);
    } else if (in.type == "forget-password") {
        presenter_->goToNewPassword(in.username, stringOfOtp, in.phoneCode);
    } else if (in.type == "change-password") {
        presenter_->changePassword(stringOfOtp, in.password);
    } else if (in.type == "edit-profile") {
        // The code and the number go as typed: "0123" stays "0123".
        if (in.emailEditProfile.empty()) {
            // The e-mail decides the branch: if it is set, only the e-mail is sent, even when a
            // phone number was given too. The unused values go as empty strings, which the
            // interactor's storing step skips.
            presenter_->editProfile(in.phoneEditProfile, "", stringOfOtp, in.phoneCode);
        } else {
            presenter_->editProfile("", in.emailEditProfile, stringOfOtp, "");
        }
    } else {
        std::printf("Navigate to edit profile\n");
        return;
    }
    clearCodeFields();
    stopCountdown();
}

void VerifyViewController::showSubmitResult(const LoginNewEntity& entity) {
    if (entity.status && entity.status->code == 0) {
        if (presenter_) {
            presenter_->goToSuccess(opened().type);
        }
        return;
    }
    // Unlike a failed check, a refused sign-up or password change offers a new code through the
    // pop-up's button.
    showOtpPopup(entity.status ? entity.status->messageClient : "", true);
    clearCodeFields();
}

void VerifyViewController::profileUpdated() {
    if (presenter_) {
        presenter_->goToSuccess(opened().type);
    }
}

void VerifyViewController::showError(const std::string& message) {
    // Queued like showLoadingView, whose "off" the presenter asks for first, so the overlay is
    // handled before the pop-up appears.
    platform::RunLoop::main().async([self = platform::WeakRef<VerifyViewController>(this), message] {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        screen->showOtpPopup(message, false);
        screen->clearCodeFields();
        if (auto* label = screen->outlets_.lblVerification.get()) {
            // The line under the fields keeps its fixed text; `message` appears only in the
            // pop-up. The line is hidden again by stopCountdown or requestNewCode.
            label->setHidden(false);
        }
    });
}

} // namespace orvo
