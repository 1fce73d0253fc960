/*
 * Creates the older sign-in screen and shows it, pushed or presented; the screen later works out
 * from its stack which way to leave.
 */
#include "Classes/UI/Account/Login/LoginRouter.hpp"

#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

std::shared_ptr<LoginViewController> LoginRouter::createModule(LoginSuccessDelegate* delegate) {
    auto screen = std::make_shared<LoginViewController>();
    // Called even for a null delegate, which records that no opener waits for the result.
    screen->open(delegate);
    return screen;
}

void LoginRouter::open(platform::UIViewController& opener, LoginSuccessDelegate* delegate) {
    auto screen = createModule(delegate);
    if (auto* navigation = opener.navigationController()) {
        navigation->pushViewController(screen, true);
        return;
    }
    auto stack = std::make_shared<platform::UINavigationController>(screen);
    stack->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    opener.present(stack, true);
}

} // namespace orvo
