/*
 * Checks the two typed passwords on the device and passes them to the presenter only when both are
 * long enough and equal. The presenter answers through setLoading, showError and showRefusal;
 * moving on to the success screen is left to the router. Local checks and service failures share
 * the error lines, which are cleared at each press of the button.
 */
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/PasswordForm.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <iostream>

namespace orvo {

namespace {

// Asking for two fields is what makes indices 0 and 1 valid below. The form struct ends with this
// call; the weak outlets then rely on the returned root's tree.
std::vector<std::shared_ptr<platform::UIView>> makeNewPasswordViews(platform::Object* owner) {
    auto form = PasswordForm::make(2, "Submit", "newPassword");
    if (auto* screen = dynamic_cast<PasswordVerifyViewController*>(owner)) {
        screen->tfVerifyPassword = form.fields[0].get();
        screen->tfVerifyRetype = form.fields[1].get();
        screen->lblPassErrorTF = form.errors[0].get();
        screen->lblVerifyErrorTF = form.errors[1].get();
        form.button->addTarget(screen, &PasswordVerifyViewController::btnVerifyPassword,
                               platform::touchUpInside);
    }
    return {form.root};
}

} // namespace

PasswordVerifyViewController::PasswordVerifyViewController()
    : platform::UIViewController("PasswordVerifyViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeNewPasswordViews);
    }
}

void PasswordVerifyViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The back button returns to the root of the stack.
    setupNavigationBar(*this, "Forgot Password", true, TypeAnalytic::other);
    std::cout << "username: " << (presenter_ ? presenter_->state().username : std::string()) << "\n";
}

void PasswordVerifyViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void PasswordVerifyViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // Pairs with viewWillAppear. It also runs when the success screen is pushed on top, so the tab
    // bar is shown again there unless that screen hides it.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

void PasswordVerifyViewController::btnVerifyPassword() {
    // Cleared before the checks, so one press shows at most one local message, and a service error
    // left under the second field by showError goes too.
    for (auto* label : {lblPassErrorTF.get(), lblVerifyErrorTF.get()}) {
        if (label != nullptr) {
            label->setHidden(true);
        }
    }
    auto* first = tfVerifyPassword.get();
    auto* second = tfVerifyRetype.get();
    if (first == nullptr || second == nullptr) {
        return;
    }
    // Seven characters are refused and eight pass. Each check returns at once, so when both fields
    // are too short only the first is marked.
    if (platform::characterCount(first->text()) <= 7) {
        showPasswordError(lblPassErrorTF.get(), "password must atleast be 8 characters ");
        return;
    }
    if (platform::characterCount(second->text()) <= 7) {
        showPasswordError(lblVerifyErrorTF.get(), "password must atleast be 8 characters");
        return;
    }
    // Compared only after both lengths pass: "abcdefgh" and "abcdefgi" get this far and are
    // stopped here.
    if (first->text() != second->text()) {
        showPasswordError(lblVerifyErrorTF.get(), "password must match");
        return;
    }
    if (presenter_) {
        presenter_->forgotPassword(second->text());
    }
}

void PasswordVerifyViewController::setLoading(bool show) {
    // Queued, so it takes effect after the caller's current work: when an answer arrives, the
    // error text or pop-up is requested first and the overlay comes off afterwards. The weak
    // reference covers a screen that goes away before that turn.
    platform::RunLoop::main().async([self = platform::WeakRef<PasswordVerifyViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void PasswordVerifyViewController::showError(const std::string& message) {
    showPasswordError(lblVerifyErrorTF.get(), message);
}

void PasswordVerifyViewController::showRefusal(const std::string& message) {
    // The block captures the message by reference, so it must run before show() returns; the text
    // belongs to the presenter's call. Nothing here empties the fields or navigates.
    PopUpReminderNew::show([&message](PopUpReminderNew& popup) {
        popup.title = "Forgot Password";
        popup.desc = message;
        popup.titleRedBtn = "OK";
        popup.isCloseBtnEnable = false;
        popup.btnRedAlreadyTapped = [] { std::cout << "btnRedAlreadyTapped\n"; };
    });
}

} // namespace orvo
