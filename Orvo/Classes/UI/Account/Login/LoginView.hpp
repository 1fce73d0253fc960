#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// What the older sign-in presenter tells its screen besides the course of a request. A screen
// acts on the answers it asked for; the others are left empty.
class LoginView : public BaseView {
public:
    // A visitor token arrived; the screen decides whether to keep it.
    virtual void visitorSuccess(const std::string& token) { (void)token; }
    // The sign-in was accepted; "token" and "login" are stored.
    virtual void loginSuccess() {}
    // The profile was fetched and stored under "profile".
    virtual void profileSuccess() {}
    // The address or number is free for a new account.
    virtual void checkEmailPhoneSuccess() {}
    // The news token arrived ("" when the answer had none).
    virtual void tokenNewsSuccess(const std::string& token) { (void)token; }
    // The account exists but its address is not verified yet.
    virtual void loginNotVerified(const std::string& username, const std::string& message) {
        (void)username;
        (void)message;
    }
    // The verification e-mail went out again.
    virtual void resendVerifyEmailSuccess(const std::string& email, const std::string& message) {
        (void)email;
        (void)message;
    }
};

} // namespace orvo
