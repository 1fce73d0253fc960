#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

void push(NewRegisterViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    if (screen == nullptr) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<NewRegisterViewController> NewRegisterRouter::createModule() {
    return beginModule<NewRegisterPresenter, NewRegisterViewController, NewRegisterInteractor>().finish();
}

void NewRegisterRouter::goToRegisterForm(const std::string& username, const std::string& password,
                                         const std::string& phoneCode) {
    push(viewController.get(), ModuleBuilder::createRegisterFormModule(username, password, phoneCode));
}

void NewRegisterRouter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    push(viewController.get(), ModuleBuilder::createCountryCodeModule(delegate));
}

} // namespace orvo
