/*
 * Connects the code screen's widgets, its resend countdown and its presenter. Appearing on screen
 * or tapping the resend label goes through startResendOtp, where the countdown decides whether the
 * presenter is asked for a code; Next goes through doClickNext to the presenter's check, and the
 * outcome comes back through the view methods. The phone number and the way back are read from the
 * presenter's state at each use. That state has to be filled before the view loads, because the
 * label with the number is written once, in viewDidLoad.
 */
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Low enough that the content stays below the navigation bar while the screen is raised for the
// keyboard.
constexpr double kOtpTop = 100 + KeyboardLift::kLift;

// Runs as the nib's builder. The screen's outlets are weak, so the tree under the returned root is
// what keeps the widgets alive. The code entry is centred by its fixed width: on a screen 375
// points wide it starts at (375 - 200) / 2 = 87.5.
std::vector<std::shared_ptr<platform::UIView>> makeOtpEditProfileViews(platform::Object* owner) {
    auto* screen = dynamic_cast<OtpEditProfileViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto sentTo = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::white(), 2),
                                CGRect{24, kOtpTop + 40, width - 48, 40}, "otpEditProfile.sentTo");
    auto code = nibparts::add(*root, std::make_shared<CodeEntryView>(),
                              CGRect{(width - 200) / 2, kOtpTop + 100, 200, 48}, "otpEditProfile.code");
    code->setBackgroundColor(palette::surfaceGrey);
    auto countdown = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::lightGray(), 1),
                                   CGRect{24, kOtpTop + 164, width - 48, 24}, "otpEditProfile.countdown");
    // Takes the same frame as the countdown label, so only one of the two may be visible at a
    // time; this one starts hidden.
    auto resend = nibparts::add(*root, nibparts::label(UIFont::boldSystemFont(14), palette::red, 1),
                                CGRect{24, kOtpTop + 164, width - 48, 24}, "otpEditProfile.resend");
    resend->setText("Resend code");
    resend->setHidden(true);
    auto next = nibparts::add(*root, nibparts::button("Next", UIColor::white(), palette::red),
                              CGRect{24, kOtpTop + 212, width - 48, 44}, "otpEditProfile.next");
    // With an owner of another type the cast gives null, and the views are returned without
    // outlets or a button action.
    if (screen != nullptr) {
        screen->otpCodeLbl = sentTo.get();
        screen->tvOtp = code.get();
        screen->resendCodeLbl = countdown.get();
        screen->resendCode = resend.get();
        screen->nextBtn = next.get();
        // The button keeps this action, so it holds the screen weakly: a strong reference would
        // make the screen and its own view tree keep each other alive.
        platform::WeakRef<OtpEditProfileViewController> self(screen);
        next->addAction(platform::touchUpInside, [self](platform::UIControl&) {
            if (auto* target = self.get()) {
                target->doClickNext();
            }
        });
    }
    return {root};
}

} // namespace

OtpEditProfileViewController::OtpEditProfileViewController()
    : platform::UIViewController("OtpEditProfileViewController") {
    // The builder is registered once under the nib's name; later screens find it there and reuse
    // it.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeOtpEditProfileViews);
    }
}

std::shared_ptr<OtpEditProfileViewController> OtpEditProfileViewController::create(std::string phone,
                                                                                   bool isFromProfile) {
    auto screen = std::make_shared<OtpEditProfileViewController>();
    // Set before the view loads, so that viewDidLoad finds a presenter and doesn't put an unopened
    // one in its place.
    screen->presenter = std::make_shared<OtpEditProfilePresenter>(screen.get());
    screen->presenter->open(std::move(phone), isFromProfile);
    return screen;
}

const OtpEditProfileState& OtpEditProfileViewController::opened() const {
    // A static empty state, so that the returned reference stays valid when there is no presenter;
    // callers then read an empty phone number and isFromProfile as false.
    static const OtpEditProfileState unopened;
    return presenter ? presenter->state() : unopened;
}

OtpEditProfileViewController::~OtpEditProfileViewController() = default;

void OtpEditProfileViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    keyboardLift_.attach(*this);
    if (auto* code = tvOtp.get()) {
        code->codeDelegate = this;
        code->digitColor = UIColor::white();
        code->lineColor = UIColor::white();
        code->emptyColor = UIColor::darkGray();
        code->cursorColor = UIColor::white();
    }
    if (auto* next = nextBtn.get()) {
        // No code has been typed yet; codeDidChange enables the button once the entry holds a
        // complete code and disables it again when a digit is removed.
        next->setEnabled(false);
    }
    if (auto* resend = resendCode.get()) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        platform::WeakRef<OtpEditProfileViewController> self(this);
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* screen = self.get()) {
                screen->startResendOtp();
            }
        });
        // A label ignores touches by default, so without this line the tap would never reach the
        // recognizer.
        resend->setUserInteractionEnabled(true);
        resend->addGestureRecognizer(tap);
    }
    // Bound here because viewWillAppear, which follows, starts the first countdown and needs both
    // labels in place.
    resendStep_.bind(resendCodeLbl.get(), resendCode.get());
    // Reached only when the screen was built without create(). The new presenter hasn't been
    // opened, so the text below ends without a number.
    if (!presenter) {
        presenter = std::make_shared<OtpEditProfilePresenter>(this);
    }
    if (auto* label = otpCodeLbl.get()) {
        label->setText("OTP code was sent via SMS to your phone number " + opened().phone);
    }
}

void OtpEditProfileViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "OTP", false, TypeAnalytic::other);
    // Runs at each appearance, not just the first. Coming back while the countdown still runs asks
    // for nothing, since startResendOtp returns early.
    startResendOtp();
}

void OtpEditProfileViewController::startResendOtp() {
    // The wait begins before the request goes out, so a second tap right after the first is turned
    // away here.
    if (!resendStep_.start()) {
        return;
    }
    if (presenter) {
        presenter->getOtp(opened().phone);
    }
}

void OtpEditProfileViewController::doClickNext() {
    auto* code = tvOtp.get();
    // Checked again although Next is disabled for an incomplete code: this method is public and
    // can be called without the button.
    if (code == nullptr || !code->hasValidCode() || !presenter) {
        return;
    }
    presenter->verifyOtp(opened().phone, code->code());
}

void OtpEditProfileViewController::codeDidChange(CodeEntryView& view) {
    if (auto* next = nextBtn.get()) {
        next->setEnabled(view.hasValidCode());
    }
}

void OtpEditProfileViewController::startLoading() {
    showLoading(*this, true);
}

void OtpEditProfileViewController::finishLoading() {
    showLoading(*this, false);
}

void OtpEditProfileViewController::showFailure(const std::string& message) {
    // The action runs when the user taps "Ok", by which time the screen may be gone; the
    // navigation controller is looked up only then as well.
    platform::WeakRef<OtpEditProfileViewController> self(this);
    showAlert(*this, std::nullopt, message, "Ok", [self](platform::UIAlertAction&) {
        if (auto* screen = self.get()) {
            if (auto* navigation = screen->navigationController()) {
                navigation->popViewController(true);
            }
        }
    });
}

void OtpEditProfileViewController::otpVerified() {
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    // With root, editor and this screen on the stack, true leaves root and editor, while false
    // leaves the root alone.
    if (opened().isFromProfile) {
        navigation->popViewController(true);
    } else {
        navigation->popToRootViewController(true);
    }
}

} // namespace orvo
