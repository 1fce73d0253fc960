#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// The recovery code screen as its presenter sees it.
class ForgotPasswordVerifyOtpView : public BaseView {
public:
    // The code was accepted: on to the new password.
    virtual void goToInputPassword() = 0;
    // The code request was refused with code 23: the message, then back to the entry screen.
    virtual void showAlertAndBack(const std::string& message) = 0;
};

} // namespace orvo
