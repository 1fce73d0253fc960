#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// The new-password screen as its presenter sees it.
class ForgotPasswordInputPasswordView : public BaseView {
public:
    // The new password was accepted and its token stored; `message` is the service's text.
    virtual void showSuccess(const std::string& message) = 0;
};

} // namespace orvo
