/*
 * Assembles the change-password module and opens the code step from it. The push uses the
 * navigation controller that holds the screen at that moment.
 */
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<ChangePasswordViewController> ChangePasswordRouter::createModule() {
    return beginModule<ChangePasswordPresenter, ChangePasswordViewController, ChangePasswordInteractor>()
        .finish();
}

void ChangePasswordRouter::goToVerify(VerifyInput input) {
    auto* screen = viewController.get();
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    // When the screen has gone or sits in no navigation controller, nothing is pushed and the
    // input is dropped.
    if (navigation != nullptr) {
        navigation->pushViewController(ModuleBuilder::createVerifyModule(std::move(input)), true);
    }
}

} // namespace orvo
