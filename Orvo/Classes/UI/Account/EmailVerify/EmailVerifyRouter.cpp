/*
 * Builds the password-recovery module and pushes the two screens reachable from it. Both
 * navigation calls create their module through ModuleBuilder and hand it to the same push helper,
 * which finds the navigation controller through the current screen.
 */
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

// Does nothing when the screen is gone or sits in no navigation controller; the newly built module
// is then simply released.
void push(EmailVerifyViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    if (navigation != nullptr) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<EmailVerifyViewController> EmailVerifyRouter::createModule() {
    return beginModule<EmailVerifyPresenter, EmailVerifyViewController, EmailVerifyInteractor>().finish();
}

void EmailVerifyRouter::goToCountryCode(DidSelectCodeDelegate* delegate) {
    push(viewController.get(), ModuleBuilder::createCountryCodeModule(delegate));
}

void EmailVerifyRouter::goToVerify(VerifyInput input) {
    // The input is moved along, so it must not be read after this call.
    push(viewController.get(), ModuleBuilder::createVerifyModule(std::move(input)));
}

} // namespace orvo
