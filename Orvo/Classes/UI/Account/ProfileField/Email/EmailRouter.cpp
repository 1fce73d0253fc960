/*
 * Builds the e-mail editor's module and opens the code step from it, on the navigation controller
 * the editor itself sits in.
 */
#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<EmailViewController> EmailRouter::createModule() {
    return beginModule<EmailPresenter, EmailViewController, EmailInteractor>().finish();
}

void EmailRouter::goToVerify(VerifyInput input) {
    // Without a screen or a navigation controller nothing is pushed, and the code step's module is
    // not even built.
    auto* screen = viewController.get();
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation != nullptr) {
        navigation->pushViewController(ModuleBuilder::createVerifyModule(std::move(input)), true);
    }
}

} // namespace orvo
