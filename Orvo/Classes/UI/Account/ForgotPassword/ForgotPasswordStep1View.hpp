#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// The recovery entry screen as its presenter sees it.
class ForgotPasswordStep1View : public BaseView {
public:
    // The recovery e-mail went out.
    virtual void showSuccess() = 0;
};

} // namespace orvo
