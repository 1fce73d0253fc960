#pragma once

#include "Classes/UI/Account/Login/LoginSuccessDelegate.hpp"
#include "Classes/UI/Account/Login/LoginView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>

namespace orvo {

class CustomButton;
class CustomTextField;
class CustomTextFieldPassword;
class LoginPresenter;

// The older sign-in screen: an e-mail address or phone number and a password. A phone number goes
// out in the 62 form. Once the sign-in and the profile are stored it tells its delegate (when the
// opener asked for that), returns to the root of its stack and names the user to the analytics
// services. Every appearance fetches a visitor token, which replaces the stored "token".
class LoginViewController : public platform::UIViewController, public LoginView {
public:
    static constexpr const char* kUsernameError = "Please try again by entering a valid email address";

    LoginViewController();

    platform::WeakRef<CustomTextField> tvUsername;
    platform::WeakRef<CustomTextFieldPassword> tvPassword;
    platform::WeakRef<CustomButton> btnLogin;
    platform::WeakRef<platform::UIButton> btnRegister;
    platform::WeakRef<platform::UILabel> lblErrorUsername;
    platform::WeakRef<platform::UILabel> lblErrorPassword;
    std::shared_ptr<LoginPresenter> presenter;

    // The opener that waits for the sign-in (none: nobody is told); called by the factory.
    void open(LoginSuccessDelegate* delegate);
    // Whether an opener waits, and the opener while it is there.
    bool isNeedDelegate() const { return isNeedDelegate_; }
    LoginSuccessDelegate* delegate() const { return delegate_.get(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // The sign-in check, then the request.
    void doClickLogin();
    void doClickForgotPassword();
    void doClickRegister();
    void textFieldDidChanged(platform::UIControl* sender);

    // The name a typed user name goes out as: a phone number (no "@") in the 62 form, an
    // address as typed.
    static std::string signInName(const std::string& typed);

    // LoginView
    void visitorSuccess(const std::string& token) override;
    void loginSuccess() override;
    void profileSuccess() override;
    void loginNotVerified(const std::string& username, const std::string& message) override;
    void resendVerifyEmailSuccess(const std::string& email, const std::string& message) override;
    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

private:
    void showUsernameError();
    // A user is signed in (a stored profile), or a sign-in has stored its session.
    static bool hasUserSession();
    // The screen opened a stack of its own (presented over a page that has none).
    bool isRootOfPresentedStack() const;
    // Back to where the sign-in was asked for: the root of the stack, or, when this screen is the
    // root of a stack presented for it, out of that stack.
    void leaveAfterSignIn();

    bool isNeedDelegate_ = false;
    platform::WeakRef<LoginSuccessDelegate> delegate_;
};

} // namespace orvo
