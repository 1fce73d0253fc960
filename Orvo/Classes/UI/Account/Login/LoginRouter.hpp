#pragma once

#include <memory>

namespace platform {
class UIViewController;
} // namespace platform

namespace orvo {

class LoginSuccessDelegate;
class LoginViewController;

// How other screens reach the older sign-in screen.
class LoginRouter {
public:
    // The screen from its layout; with a delegate it is told once a sign-in has finished.
    static std::shared_ptr<LoginViewController> createModule(LoginSuccessDelegate* delegate = nullptr);

    // Opens the screen from `opener`: pushed (animated) on the opener's navigation stack, or, for
    // an opener shown on its own (a presented page), presented inside a navigation stack of its
    // own, which the finished sign-in closes. With a delegate, `isNeedDelegate` is set.
    static void open(platform::UIViewController& opener, LoginSuccessDelegate* delegate);
};

} // namespace orvo
