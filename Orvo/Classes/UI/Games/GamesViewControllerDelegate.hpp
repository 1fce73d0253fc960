#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

class GamesViewController;

// Told when the games page has closed itself, and when its sign-in prompt asks for sign-up.
class GamesViewControllerDelegate : public virtual platform::Object {
public:
    virtual void didDismissWithViewController(GamesViewController& page) { (void)page; }
    virtual void doRegister() = 0;
};

} // namespace orvo
