/*
 * Builds the change-password form in code and checks it in two stages. A tap on the button tests
 * only the current password's length and sends it to the presenter. Once the service accepts it,
 * currentPasswordAccepted tests the new password and its retype, and the presenter opens the code
 * step. Each failed test shows its text under the field concerned and ends that stage.
 */
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Classes/UI/Account/PasswordForm.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

namespace {

// Stands in for an interface file: it binds the form's parts to the owner by position, so the
// order current, new, retype must hold for fields and errors alike. The outlets are weak, so it is
// the returned root that has to keep the views alive.
std::vector<std::shared_ptr<platform::UIView>> makeChangePasswordViews(platform::Object* owner) {
    auto form = PasswordForm::make(3, "Change Password", "changePassword");
    if (auto* screen = dynamic_cast<ChangePasswordViewController*>(owner)) {
        screen->tfCurrentPassword = form.fields[0].get();
        screen->tfNewPassword = form.fields[1].get();
        screen->tfRetypePassword = form.fields[2].get();
        screen->lblErrorFirst = form.errors[0].get();
        screen->lblErrorSecond = form.errors[1].get();
        screen->lblErrorThird = form.errors[2].get();
        screen->btnChangePassword = form.button.get();
        form.button->addTarget(screen, &ChangePasswordViewController::btnChangePasswordTapped,
                               platform::touchUpInside);
        for (auto& field : form.fields) {
            field->addTarget(screen, &ChangePasswordViewController::editingChange, platform::editingChanged);
        }
    }
    return {form.root};
}

// Counts characters, not bytes: 7 are too short, 8 are enough.
bool tooShort(const std::string& password) {
    return platform::characterCount(password) <= 7;
}

} // namespace

ChangePasswordViewController::ChangePasswordViewController()
    : platform::UIViewController("ChangePasswordViewController") {
    // The builder is registered under the nib's name by the first instance; later ones find it
    // there.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeChangePasswordViews);
    }
}

void ChangePasswordViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The account must be in the state before the button can be used, since both the check and the
    // code step read it.
    if (presenter_) {
        presenter_->loadAccount();
    }
    setupNavigationBar(*this, "Change Password", false, TypeAnalytic::other);
    if (auto* button = btnChangePassword.get()) {
        button->setEnabled(true);
        button->setAlpha(1);
    }
}

void ChangePasswordViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void ChangePasswordViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // Undoes viewWillAppear, also when the code step is pushed over this screen, so the tab bar is
    // hidden only while this screen shows.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void ChangePasswordViewController::hideErrors() {
    for (auto* label : {lblErrorFirst.get(), lblErrorSecond.get(), lblErrorThird.get()}) {
        if (label != nullptr) {
            label->setHidden(true);
        }
    }
}

void ChangePasswordViewController::editingChange(platform::UITextField* field) {
    // A lone space is taken back and counts as no input, so error texts stay as they are.
    if (field != nullptr && field->text() == " ") {
        field->setText("");
        return;
    }
    // Error texts go away on typing only once all three fields hold something.
    for (auto* each : {tfCurrentPassword.get(), tfNewPassword.get(), tfRetypePassword.get()}) {
        if (each == nullptr || each->text().empty()) {
            return;
        }
    }
    hideErrors();
}

void ChangePasswordViewController::btnChangePasswordTapped() {
    auto* current = tfCurrentPassword.get();
    // An empty current password ends the tap without a message.
    if (current == nullptr || current->text().empty()) {
        return;
    }
    hideErrors();
    if (tooShort(current->text())) {
        showPasswordError(lblErrorFirst.get(), "Password must atleast be 8 characters");
        return;
    }
    if (presenter_) {
        presenter_->verifyPassword(current->text());
    }
}

void ChangePasswordViewController::showLoadingView(bool show) {
    // The block runs later, when the screen may have gone, hence the weak reference. Because the
    // change is queued, the call the presenter makes right after showLoadingView(false) runs
    // before the overlay goes.
    platform::RunLoop::main().async([self = platform::WeakRef<ChangePasswordViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void ChangePasswordViewController::currentPasswordAccepted() {
    auto* current = tfCurrentPassword.get();
    auto* fresh = tfNewPassword.get();
    auto* again = tfRetypePassword.get();
    if (current == nullptr || fresh == nullptr || again == nullptr) {
        return;
    }
    if (tooShort(fresh->text())) {
        showPasswordError(lblErrorSecond.get(), "Password must atleast be 8 characters");
        return;
    }
    if (fresh->text() == current->text()) {
        showPasswordError(lblErrorSecond.get(), "Old password cant match with new password");
        return;
    }
    if (tooShort(again->text())) {
        showPasswordError(lblErrorThird.get(), "Password must atleast be 8 characters");
        return;
    }
    // Reached only when both texts are long enough: "newpass12" retyped as "newpass1" passes the
    // length test with 8 characters and is stopped here.
    if (again->text() != fresh->text()) {
        showPasswordError(lblErrorThird.get(), "Password must match");
        return;
    }
    if (presenter_) {
        presenter_->goToVerify(again->text());
    }
}

void ChangePasswordViewController::showError(const std::string& message) {
    showPasswordError(lblErrorFirst.get(), message);
}

} // namespace orvo
