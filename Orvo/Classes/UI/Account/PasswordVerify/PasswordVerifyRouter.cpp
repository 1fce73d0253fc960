/*
 * Assembles the new-password module and leads from it to the success screen. createModule is
 * static and runs before any router is in use; goToSuccess is called by the presenter once the
 * service has accepted the password.
 */
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"

#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<PasswordVerifyViewController>
PasswordVerifyRouter::createModule(std::string username, std::string otp, std::string phoneCode) {
    auto module =
        beginModule<PasswordVerifyPresenter, PasswordVerifyViewController, PasswordVerifyInteractor>();
    // Opened before finish() hands the screen out, so the presenter already holds the account when
    // the view loads and reads it.
    module.presenter->open(std::move(username), std::move(otp), std::move(phoneCode));
    return module.finish();
}

void PasswordVerifyRouter::goToSuccess() {
    auto* screen = viewController.get();
    // Without a screen, or with one outside a navigation stack, there is nowhere to push and the
    // call does nothing.
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation != nullptr) {
        navigation->pushViewController(ModuleBuilder::createSuccessViewModule("forget-password"), true);
    }
}

} // namespace orvo
