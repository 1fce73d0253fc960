/*
 * Checks a new password typed twice and sends it with the code that open stored earlier. The view
 * builder maps the shared form's two rows to the outlets, doClickResetPassword validates both
 * rows, and the presenter reports back through the loading, success and failure callbacks. open
 * has to run before the reset button is used, since the code comes from there, and viewDidLoad has
 * to have created the presenter. Both the confirmation and the back action return to the root of
 * the navigation stack.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordPresenter.hpp"
#include "Classes/UI/Account/LegacyFieldBorder.hpp"
#include "Classes/UI/Account/PasswordForm.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

namespace {

// The form's rows are told apart by index alone: 0 is the new password and 1 the repeat, for
// fields and errors alike. Swapping them would put the messages under the wrong field.
std::vector<std::shared_ptr<platform::UIView>> makeRecoveryPasswordViews(platform::Object* owner) {
    auto* screen = dynamic_cast<ForgotPasswordInputPasswordController*>(owner);
    auto form = PasswordForm::make(2, "Reset Password", "recoveryPassword");
    form.fields[0]->setPlaceholder("New password");
    form.fields[1]->setPlaceholder("Repeat new password");
    form.errors[0]->setText("Enter your password with 8 characters or more");
    form.errors[1]->setText("Enter your password with 8 characters or more");
    if (screen != nullptr) {
        screen->tvNewPassword = form.fields[0].get();
        screen->tvRepeatPassword = form.fields[1].get();
        screen->lblErrorNewPassword = form.errors[0].get();
        screen->lblErrorRepeatPassword = form.errors[1].get();
        screen->btnResetPassword = form.button.get();
        form.button->addTarget(screen, &ForgotPasswordInputPasswordController::doClickResetPassword,
                               platform::touchUpInside);
    }
    return {form.root};
}

// Shows the label and paints the field's border red.
void showPasswordError(CustomTextFieldPassword* field, platform::UILabel* label) {
    if (label != nullptr) {
        label->setHidden(false);
    }
    if (field != nullptr) {
        LegacyFieldBorder::paint(*field, true);
    }
}

// The empty and short checks of one field; true when it failed either.
bool checkPasswordField(CustomTextFieldPassword* field, platform::UILabel* label) {
    // A missing field reads as empty text and so fails both checks below; the two null tests in
    // showPasswordError make that harmless.
    const std::string text = field ? field->text() : std::string();
    bool failed = false;
    if (AccountInput::isEmptyTrimmed(text)) {
        showPasswordError(field, label);
        failed = true;
    }
    // Counts characters, not the bytes that std::string::size would give, so accented letters do
    // not lengthen a password. Seven characters fail and eight pass; empty text fails here as well
    // as above, which just shows the same error twice.
    if (platform::characterCount(text) < 8) {
        showPasswordError(field, label);
        failed = true;
    }
    return failed;
}

} // namespace

ForgotPasswordInputPasswordController::ForgotPasswordInputPasswordController()
    : platform::UIViewController("ForgotPasswordInputPasswordController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeRecoveryPasswordViews);
    }
}

void ForgotPasswordInputPasswordController::open(std::optional<std::string> emailPhone, std::string otp) {
    emailPhone_ = std::move(emailPhone);
    otp_ = std::move(otp);
}

void ForgotPasswordInputPasswordController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    presenter = std::make_shared<ForgotPasswordInputPasswordPresenter>(this);
}

void ForgotPasswordInputPasswordController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    showStatusBarBackdropWithoutPillars();
    setupNavigationBar(*this, "Forgot Password", false, TypeAnalytic::other);
    // The tab bar belongs to the tab controller and is shared with its other screens, so hiding it
    // here has to be paired with showing it again in viewWillDisappear.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void ForgotPasswordInputPasswordController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void ForgotPasswordInputPasswordController::doClickResetPassword() {
    // Each result gets its own variable so that both fields are checked and marked; joining the
    // calls with || would skip the second after a failure in the first.
    const bool newFailed = checkPasswordField(tvNewPassword.get(), lblErrorNewPassword.get());
    const bool repeatFailed = checkPasswordField(tvRepeatPassword.get(), lblErrorRepeatPassword.get());
    const std::string password = tvNewPassword ? tvNewPassword->text() : std::string();
    const std::string repeated = tvRepeatPassword ? tvRepeatPassword->text() : std::string();
    // The comparison comes before the length results are used, so a mismatch replaces the text of
    // both labels even when a field was also too short. "abcdefgh" and "abcdefgi" pass both length
    // checks and stop here, with the repeat field painted; "abc" typed twice is equal and stops at
    // the next test instead.
    if (password != repeated) {
        for (platform::UILabel* label : {lblErrorNewPassword.get(), lblErrorRepeatPassword.get()}) {
            if (label != nullptr) {
                label->setText(kMismatch);
                label->setHidden(false);
            }
        }
        if (auto* field = tvRepeatPassword.get()) {
            LegacyFieldBorder::paint(*field, true);
        }
        return;
    }
    if (newFailed || repeatFailed) {
        return;
    }
    presenter->newPassword(otp_.value_or(""), password);
}

// Goes to the root rather than one screen back, so the code step is not shown again with a code
// that was already accepted.
void ForgotPasswordInputPasswordController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
}

void ForgotPasswordInputPasswordController::showSuccess(const std::string& message) {
    // Leaving waits for the OK tap, by which time the screen may be gone; the weak reference
    // covers that.
    platform::WeakRef<ForgotPasswordInputPasswordController> self(this);
    showAlert(*this, std::string("Alert"), message, "OK", [self](platform::UIAlertAction&) {
        if (auto* screen = self.get(); screen && screen->navigationController()) {
            screen->navigationController()->popToRootViewController(true);
        }
    });
}

void ForgotPasswordInputPasswordController::startLoading() {
    showLoading(*this, true);
}

void ForgotPasswordInputPasswordController::finishLoading() {
    showLoading(*this, false);
}

void ForgotPasswordInputPasswordController::showFailure(const std::string& message) {
    showAlert(*this, std::nullopt, message, "OK");
}

} // namespace orvo
