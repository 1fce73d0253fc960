/*
 * Puts the registration form together and moves on from it. createModule stores the opening values
 * in the presenter, where the form reads them when Register is pressed; goToVerify then pushes the
 * next step on the form's own navigation stack.
 */
#include "Classes/UI/Account/RegisterForm/RegisterFormRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormInteractor.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<RegisterFormViewController>
RegisterFormRouter::createModule(std::string username, std::string password, std::string phoneCode) {
    auto module = beginModule<RegisterFormPresenter>();
    // Set before finish(), so the values are in place when the caller gets the form.
    module.presenter->open({std::move(username), std::move(password), std::move(phoneCode)});
    return module.finish();
}

void RegisterFormRouter::goToVerify(VerifyInput input) {
    // Without a screen or a navigation controller the input is dropped and nothing is pushed.
    auto* screen = viewController.get();
    if (screen == nullptr) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(ModuleBuilder::createVerifyModule(std::move(input)), true);
    }
}

} // namespace orvo
