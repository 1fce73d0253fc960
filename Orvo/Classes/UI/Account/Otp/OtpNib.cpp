/*
 * Builds the view tree for the code step in code and registers the builder under a name, so it
 * runs when that name is loaded with a screen as owner. The views hang from a scroll view inside a
 * root view, placed by fixed offsets from one top constant and by the screen's width. At the end
 * the builder hands the views to the owner's outlets and ties the register button to its verify
 * action. The links get no action here, since the screen adds their taps itself after loading.
 */
#include "Classes/UI/Account/Otp/OtpNib.hpp"

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "Classes/UI/Account/Otp/OtpViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Where the content starts: the keyboard lift takes 150 points of it.
constexpr double kOtpContentTop = 260;

// An owner of another class still gets the full tree, but with no outlets set and no button
// action.
std::vector<std::shared_ptr<platform::UIView>> makeOtpViews(platform::Object* owner) {
    auto* screen = dynamic_cast<OtpViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    // Leaves 24 points at each side: a width of 375 gives 327.
    const double inner = width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto scroll = nibparts::add(*root, std::make_shared<platform::UIScrollView>(), bounds, "otp.scroll");

    auto sentTo = nibparts::add(*scroll, nibparts::label(UIFont::systemFont(14), UIColor::white(), 2),
                                CGRect{24, kOtpContentTop, inner, 40}, "otp.sentTo");
    // Centred by its own width of 200: on a 375-point screen it starts at x 87.5.
    auto code = nibparts::add(*scroll, std::make_shared<CodeEntryView>(),
                              CGRect{(width - 200) / 2, kOtpContentTop + 60, 200, 48}, "otp.code");
    code->setBackgroundColor(palette::surfaceGrey);
    auto countdown = nibparts::add(*scroll, nibparts::label(UIFont::systemFont(14), UIColor::lightGray(), 1),
                                   CGRect{24, kOtpContentTop + 124, inner, 24}, "otp.countdown");
    // Takes the same frame as the countdown, so only one of the two may show at a time. It starts
    // hidden because the wait comes first.
    auto choices = nibparts::add(*scroll, std::make_shared<platform::UIView>(),
                                 CGRect{24, kOtpContentTop + 124, inner, 24}, "otp.changeOrResend");
    choices->setHidden(true);
    auto change = nibparts::add(*choices, nibparts::label(UIFont::boldSystemFont(14), UIColor::white(), 1),
                                CGRect{0, 0, inner / 2, 24}, "otp.changePhoneNumber");
    change->setText("Change number");
    auto resend = nibparts::add(*choices, nibparts::label(UIFont::boldSystemFont(14), legacynib::red(), 1),
                                CGRect{inner / 2, 0, inner / 2, 24}, "otp.resend");
    resend->setText("Resend code");
    auto registerButton = nibparts::add(*scroll, legacynib::redButton("Register"),
                                        CGRect{24, kOtpContentTop + 172, inner, 44}, "otp.register");
    // The outlets are weak references, so the view tree under the root is what keeps these views
    // alive, not the screen.
    if (screen != nullptr) {
        screen->scrollView = scroll.get();
        screen->otpNumberLbl = sentTo.get();
        screen->otpView = code.get();
        screen->resendCodeLbl = countdown.get();
        screen->viewChangeOrResend = choices.get();
        screen->changePhoneNumber = change.get();
        screen->resendCode = resend.get();
        screen->registerBtn = registerButton.get();
        registerButton->addTarget(screen, &OtpViewController::doClickVerify, platform::touchUpInside);
    }
    return {root};
}

} // namespace

void registerOtpNib() {
    // Runs for each screen constructed, so the check keeps the name from being registered twice.
    if (!platform::UINib::exists("OtpViewController")) {
        platform::UINib::registerNib("OtpViewController", makeOtpViews);
    }
}

} // namespace orvo
