#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What the sign-in screen tells the screen that pushed it; a screen sets itself as the sign-in
// screen's delegate to hear it instead of the switch to the home tab.
class CallBackLoginNewDelegate : public virtual platform::Object {
public:
    virtual ~CallBackLoginNewDelegate() = default;
    // Sign-in has finished with a stored profile.
    virtual void didFinishLoginNew() {}
};

} // namespace orvo
