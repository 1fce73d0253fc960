/*
 * Builds the sign-in module and opens the screens reachable from it. Each navigation method
 * creates its target module and hands it to a local push helper, apart from web pages, which go
 * through the shared account helper.
 */
#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

namespace {

// The target is already built when this runs. If the screen is gone or has no navigation
// controller, the new module is simply released again.
void push(LoginNewViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    if (screen == nullptr) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<LoginNewViewController> LoginNewRouter::createModule() {
    return beginModule<LoginNewPresenter, LoginNewViewController, LoginNewInteractor>().finish();
}

void LoginNewRouter::goToRegister() {
    push(viewController.get(), ModuleBuilder::createNewRegisterModule());
}

void LoginNewRouter::goToForgotPassword() {
    push(viewController.get(), ModuleBuilder::createEmailVerifyModule());
}

void LoginNewRouter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    // The delegate is passed on as a plain pointer; the sign-in screen passes itself, to hear
    // which country was picked.
    push(viewController.get(), ModuleBuilder::createCountryCodeModule(delegate));
}

void LoginNewRouter::openWebPage(const std::string& title, const std::string& address) {
    pushAccountWebPage(viewController.get(), title, address);
}

} // namespace orvo
