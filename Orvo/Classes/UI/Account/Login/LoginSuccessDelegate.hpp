#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// Told by the older sign-in screen once a sign-in has finished with a stored profile.
class LoginSuccessDelegate : public virtual platform::Object {
public:
    virtual void didLoginSuccess() = 0;
};

} // namespace orvo
