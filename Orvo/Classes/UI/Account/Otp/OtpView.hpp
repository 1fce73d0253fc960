#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// What the older one-time-code presenter tells its screen besides the course of a request.
class OtpView : public BaseView {
public:
    // The code request was refused with code 23 (too many codes asked for).
    virtual void showOtpDialog(const std::string& message) = 0;
    // The registration was accepted; "token" and "login" are stored.
    virtual void registerSuccess() = 0;
};

} // namespace orvo
