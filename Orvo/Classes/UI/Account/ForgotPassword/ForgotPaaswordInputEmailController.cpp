/*
 * Splits one typed text on whether it contains "@": an e-mail address goes to the presenter, which
 * answers through the view callbacks, while a phone number is converted and handed to a new code
 * screen pushed on the navigation stack. The constructor registers a view builder under the nib
 * name; that builder fills the weak outlets and wires the two control events. viewDidLoad then
 * creates the presenter, which doClickNext uses without a check, so the view has to be loaded
 * before Next is handled.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPaaswordInputEmailController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputEmailControllerPresenter.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtp.hpp"
#include "Classes/UI/Account/LegacyFieldBorder.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <regex>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Places the views at fixed heights with 24 points free on each side: on a screen 375 wide, inner
// is 375 - 48 = 327. The error line starts at 206, 2 below the field, which ends at 160 + 44 =
// 204.
std::vector<std::shared_ptr<platform::UIView>> makeRecoveryEntryViews(platform::Object* owner) {
    auto* screen = dynamic_cast<ForgotPaaswordInputEmailController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double inner = bounds.size.width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto hint = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::white(), 2),
                              CGRect{24, 110, inner, 40}, "recovery.hint");
    hint->setText("Enter the email address or phone number of your account");
    auto email = nibparts::add(*root, std::make_shared<CustomTextField>(), CGRect{24, 160, inner, 44},
                               "recovery.email");
    email->setTextColor(UIColor::white());
    email->setAttributedPlaceholder(platform::NSAttributedString(
        "Email or phone number", {UIFont::systemFont(14), UIColor::lightGray(), std::nullopt}));
    auto error = nibparts::add(*root, legacynib::errorLabel("Please enter a valid email or phone number"),
                               CGRect{24, 206, inner, 18}, "recovery.error");
    auto next =
        nibparts::add(*root, legacynib::redButton("Next"), CGRect{24, 240, inner, 44}, "recovery.next");
    // An owner that is null or of another type still gets the views, but no outlets or events. The
    // outlets are weak, so the returned root has to keep the views alive.
    if (screen != nullptr) {
        screen->tvEmail = email.get();
        screen->lblErrorEmail = error.get();
        screen->btnNext = next.get();
        next->addTarget(screen, &ForgotPaaswordInputEmailController::doClickNext, platform::touchUpInside);
        email->addTarget(screen, &ForgotPaaswordInputEmailController::textFieldDidChanged,
                         platform::editingChanged);
    }
    return {root};
}

// A "+" or "00" followed by 6 to 14 digits and nothing else.
bool isInternationalDialling(const std::string& text) {
    // Static, so the expression is compiled once, on the first call. The lower bound counts the
    // digits after the prefix: "+12345" has 5 and fails, "+123456" has 6 and matches.
    static const std::regex pattern("^((\\+)|(00))[0-9]{6,14}$");
    return std::regex_match(text, pattern);
}

} // namespace

ForgotPaaswordInputEmailController::ForgotPaaswordInputEmailController()
    : platform::UIViewController("ForgotPaaswordInputEmailController") {
    // Registrations are looked up by name, so a later instance finds the builder in place and
    // skips this.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeRecoveryEntryViews);
    }
}

void ForgotPaaswordInputEmailController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (auto* field = tvEmail.get()) {
        field->setDelegate(this);
    }
    presenter = std::make_shared<ForgotPasswordInputEmailControllerPresenter>(this);
}

void ForgotPaaswordInputEmailController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    showStatusBarBackdropWithoutPillars();
    setupNavigationBar(*this, "Forgot Password", false, TypeAnalytic::other);
}

void ForgotPaaswordInputEmailController::showEmailError() {
    if (auto* label = lblErrorEmail.get()) {
        label->setHidden(false);
    }
    if (auto* field = tvEmail.get()) {
        LegacyFieldBorder::paint(*field, true);
    }
}

// Empty text still passes through the phone branch, because isError stops the method only after
// the branches: forgotType becomes "phone", but nothing is sent or pushed. A malformed address
// returns at once, with forgotType already "email".
void ForgotPaaswordInputEmailController::doClickNext() {
    const std::string typed = tvEmail ? tvEmail->text() : std::string();
    bool isError = false;
    if (AccountInput::isEmptyTrimmed(typed)) {
        showEmailError();
        isError = true;
    }
    std::string name = typed;
    if (typed.find('@') != std::string::npos) {
        forgotType = "email";
        if (!AccountInput::isEmail(typed)) {
            showEmailError();
            return;
        }
    } else {
        if (isInternationalDialling(typed)) {
            showEmailError();
            isError = true;
        }
        forgotType = "phone";
        // The code screen gets this converted number, not the typed text. In the e-mail branch
        // name stays unused, as the presenter is given typed itself.
        name = AccountInput::legacyInternationalForm(typed);
    }
    if (isError) {
        return;
    }
    if (forgotType == "email") {
        presenter->forgotPasswordEmail(typed);
        return;
    }
    auto next = std::make_shared<ForgotPasswordVerifyOtp>();
    // open has to come before the push, because the code screen reads the account when its view
    // loads and requests a code when it appears.
    next->open(name);
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(next, true);
    }
}

void ForgotPaaswordInputEmailController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void ForgotPaaswordInputEmailController::textFieldDidChanged(platform::UIControl* sender) {
    // Without the null test, a null sender would equal the outlet once the field is gone, since
    // both sides would then be null.
    if (sender != nullptr && sender == static_cast<platform::UIControl*>(tvEmail.get())) {
        LegacyFieldBorder::clearOnEdit(tvEmail.get(), lblErrorEmail.get());
    }
}

void ForgotPaaswordInputEmailController::showSuccess() {
    // The alert's handler may run after the screen has been released, so it holds a weak reference
    // and does nothing if the screen or its navigation controller is gone.
    platform::WeakRef<ForgotPaaswordInputEmailController> self(this);
    showAlert(*this, std::string("Success"), "Please Check your Email", "Ok",
              [self](platform::UIAlertAction&) {
                  if (auto* screen = self.get(); screen && screen->navigationController()) {
                      screen->navigationController()->popToRootViewController(true);
                  }
              });
}

void ForgotPaaswordInputEmailController::startLoading() {
    showLoading(*this, true);
}

void ForgotPaaswordInputEmailController::finishLoading() {
    showLoading(*this, false);
}

void ForgotPaaswordInputEmailController::showFailure(const std::string& message) {
    showAlert(*this, std::nullopt, message, "OK");
}

} // namespace orvo
