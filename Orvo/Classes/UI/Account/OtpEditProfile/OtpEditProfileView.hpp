#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// The code screen of a phone-number change as its presenter sees it.
class OtpEditProfileView : public BaseView {
public:
    // The service sent a code.
    virtual void otpSent() = 0;
    // The service accepted the code.
    virtual void otpVerified() = 0;
};

} // namespace orvo
