/*
 * Runs the older sign-in screen: it checks the two fields, hands the request to its presenter and
 * reacts to the answers. An accepted sign-in leads to loginSuccess, which asks for the news token
 * and the profile; the profile's arrival tells the delegate and closes the screen. The stored
 * session and profile are the shared state, and they decide whether a visitor token may be fetched
 * or kept. The presenter is created in viewDidLoad, so nothing that uses it may run before the
 * view has loaded.
 */
#include "Classes/UI/Account/Login/LoginViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Session/SessionService.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPaaswordInputEmailController.hpp"
#include "Classes/UI/Account/LegacyFieldBorder.hpp"
#include "Classes/UI/Account/Login/LoginNib.hpp"
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "Classes/UI/Account/ProfileIdentity.hpp"
#include "Classes/UI/Account/Register/RegisterViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

// The base class is given only the name here. The layout must be registered under that name before
// the view is first loaded from it.
LoginViewController::LoginViewController() : platform::UIViewController("LoginViewController") {
    registerLegacyLoginNib();
}

void LoginViewController::open(LoginSuccessDelegate* delegate) {
    // Kept apart from the weak reference, which also turns null when the opener goes away. The
    // flag still says that an opener had asked to be told.
    isNeedDelegate_ = delegate != nullptr;
    delegate_ = delegate;
}

void LoginViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    presenter = std::make_shared<LoginPresenter>(this);
    if (auto* button = btnLogin.get()) {
        button->layer()->setCornerRadius(button->cornerR);
    }
}

void LoginViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    showStatusBarBackdrop();
    // Must come before the next step, which replaces the action of the back button found on the
    // navigation item.
    setupNavigationBar(*this, "Log In", false, TypeAnalytic::other);
    if (auto back = navigationItem().leftBarButtonItem(); back && isRootOfPresentedStack()) {
        // Nothing to pop back to: the back button closes the stack opened for the sign-in.
        back->setAction([self = platform::WeakRef<LoginViewController>(this)](platform::UIBarButtonItem&) {
            if (auto* screen = self.get(); screen && screen->navigationController()) {
                screen->navigationController()->dismiss(true);
            }
        });
    }
    // A visitor token stands in for a user's only while nobody is signed in (the in-app browser and
    // the games page open this screen for signed-in users too).
    if (!hasUserSession()) {
        presenter->getVisitorToken();
    }
}

bool LoginViewController::hasUserSession() {
    // Two signs are needed because the login record is stored as soon as the sign-in is accepted,
    // while the profile arrives with a later request. Between the two, only the record shows that
    // a user's token is in place.
    return ProfileStore::isSignedIn() || Defaults::contains(DefaultsKeys::login);
}

std::string LoginViewController::signInName(const std::string& typed) {
    if (typed.find('@') != std::string::npos) {
        return typed;
    }
    return AccountInput::legacyInternationalForm(typed);
}

void LoginViewController::showUsernameError() {
    if (auto* label = lblErrorUsername.get()) {
        label->setText(kUsernameError);
        label->setHidden(false);
    }
    if (auto* field = tvUsername.get()) {
        LegacyFieldBorder::paint(*field, true);
    }
}

void LoginViewController::doClickLogin() {
    const std::string username = tvUsername ? tvUsername->text() : std::string();
    const std::string password = tvPassword ? tvPassword->text() : std::string();
    bool isError = false;
    const bool passwordEmpty = AccountInput::isEmptyTrimmed(password);
    // Counts characters rather than bytes, so a letter such as "é" counts once. Eight spaces would
    // pass the length test, which is why a password that trims to nothing is tested separately.
    // Seven letters fail on length.
    if (passwordEmpty || platform::characterCount(password) < 8) {
        if (auto* label = lblErrorPassword.get()) {
            label->setHidden(false);
        }
        if (auto* field = tvPassword.get()) {
            LegacyFieldBorder::paint(*field, true);
        }
        // Only noted, without returning, so that the user name is checked too and both fields can
        // show their errors after one tap.
        isError = true;
    }
    if (AccountInput::isEmptyTrimmed(username)) {
        showUsernameError();
        // Rejects an address with a space anywhere in it, such as "ann @example.com". A name
        // without "@" is not held to this, so "0812 345 678" passes. Returning here skips nothing
        // but the request, since the password has already been checked.
        isError = true;
    } else if (username.find('@') != std::string::npos && username.find(' ') != std::string::npos) {
        showUsernameError();
        return;
    }
    if (isError) {
        return;
    }
    presenter->login(signInName(username), password);
}

void LoginViewController::doClickForgotPassword() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<ForgotPaaswordInputEmailController>(), true);
    }
}

void LoginViewController::doClickRegister() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<RegisterViewController>(), true);
    }
}

void LoginViewController::textFieldDidChanged(platform::UIControl* sender) {
    // The null test matters because an outlet whose field is gone also yields null, and a null
    // sender would then match it.
    if (sender != nullptr && sender == static_cast<platform::UIControl*>(tvUsername.get())) {
        LegacyFieldBorder::clearOnEdit(tvUsername.get(), lblErrorUsername.get());
    } else if (sender != nullptr && sender == static_cast<platform::UIControl*>(tvPassword.get())) {
        LegacyFieldBorder::clearOnEdit(tvPassword.get(), lblErrorPassword.get());
    }
}

void LoginViewController::visitorSuccess(const std::string& token) {
    // A sign-in that finished while the visitor request was out keeps its own token.
    if (!hasUserSession()) {
        Defaults::set(DefaultsKeys::token, token);
    }
}

void LoginViewController::loginSuccess() {
    // Reads the token that the accepted sign-in has just stored. The two requests do not wait for
    // each other, so the profile may arrive first and close the screen before the news token is
    // answered.
    presenter->postTokenNews(Defaults::get(DefaultsKeys::token).value_or(""));
    presenter->getUserProfile();
}

void LoginViewController::profileSuccess() {
    // The pop below may release this screen; keep it for the rest of the step.
    auto keep = shared_from_this();
    // The delegate hears of the sign-in while this screen is still in its stack; leaving comes
    // afterwards. An opener that has gone away in the meantime is skipped.
    if (isNeedDelegate_) {
        if (auto* listener = delegate_.get()) {
            listener->didLoginSuccess();
        }
    }
    leaveAfterSignIn();
    shareStoredProfileIdentity();
}

bool LoginViewController::isRootOfPresentedStack() const {
    auto* navigation = navigationController();
    if (navigation == nullptr || navigation->presentingViewController() == nullptr) {
        return false;
    }
    // Being presented is not enough. If this screen was pushed as the second page of a presented
    // stack, the answer is false and leaving goes back to that stack's first page.
    const auto& stack = navigation->viewControllers();
    return !stack.empty() && stack.front().get() == this;
}

void LoginViewController::leaveAfterSignIn() {
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (isRootOfPresentedStack()) {
        navigation->dismiss(true);
    } else {
        // Goes past the screens in between: from a stack of A, B and this screen, the user lands
        // on A, not B.
        navigation->popToRootViewController(true);
    }
}

void LoginViewController::loginNotVerified(const std::string& username, const std::string& message) {
    // The popup's action may run after the screen has gone, so it holds the screen weakly. The
    // username is the one the refused sign-in was sent with, not what the field holds when the
    // button is tapped.
    platform::WeakRef<LoginViewController> self(this);
    showPopupMessage(
        "", message, std::string("Resend"),
        [self, username] {
            hidePopupMessage();
            if (auto* screen = self.get()) {
                screen->presenter->resendVerifyEmail(username);
            }
        },
        std::string("Ok"), [] { hidePopupMessage(); }, true);
}

void LoginViewController::resendVerifyEmailSuccess(const std::string&, const std::string& message) {
    showPopupMessage(
        "", message, std::string("Ok"), [] { hidePopupMessage(); }, std::nullopt, {}, true);
}

void LoginViewController::startLoading() {
    showLoading(*this, true);
}

void LoginViewController::finishLoading() {
    showLoading(*this, false);
}

void LoginViewController::showFailure(const std::string& message) {
    // An empty text is a real case: the presenter passes "" for a sign-in answer without a status
    // block. No alert is shown then.
    if (!message.empty()) {
        showAlert(*this, std::nullopt, message, "OK");
    }
}

} // namespace orvo
