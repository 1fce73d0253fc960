/*
 * Pushes a newly built registration screen, with `screen` hiding its bottom bar for the duration
 * of the call.
 */
#include "App/Routing/PushRegistration.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

void pushRegistration(platform::UIViewController& screen) {
    auto* navigation = screen.navigationController();
    if (!navigation) {
        return;
    }
    screen.setHidesBottomBarWhenPushed(true);
    auto registration = ModuleBuilder::createNewRegisterModule();
    registration->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(registration, true);
    // Comes after the push, which needs the flag set; left true, it would also affect later pushes
    // of `screen`.
    screen.setHidesBottomBarWhenPushed(false);
}

} // namespace orvo
