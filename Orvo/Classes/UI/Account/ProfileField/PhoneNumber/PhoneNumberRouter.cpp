/*
 * Builds the phone-number module and opens the screens that follow it, the country-code picker and
 * the verification step. Both moves build the next module and go through one helper, which pushes
 * onto the navigation controller that holds the editor.
 */
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

// Without a screen, or with a screen outside a navigation controller, the push is dropped and
// nothing is shown.
void push(PhoneNumberViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation != nullptr) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<PhoneNumberViewController> PhoneNumberRouter::createModule() {
    auto module = beginModule<PhoneNumberPresenter, PhoneNumberViewController, PhoneNumberInteractor>();
    // The dialling code is set before the screen is handed out, because the screen's viewDidLoad
    // checks it and every username is built from it.
    module.presenter->open(PhoneNumberViewController::storedPhoneCode());
    return module.finish();
}

void PhoneNumberRouter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    push(viewController.get(), ModuleBuilder::createCountryCodeModule(delegate));
}

void PhoneNumberRouter::goToVerify(VerifyInput input) {
    push(viewController.get(), ModuleBuilder::createVerifyModule(std::move(input)));
}

} // namespace orvo
