/*
 * Assembles the one-time-code module and leads from it to the success and new-password screens.
 * Both routes build the next module through ModuleBuilder and hand it to one push helper. The
 * router reaches its own screen through `viewController`, which may already be gone when a late
 * answer asks for navigation.
 */
#include "Classes/UI/Account/Verify/VerifyRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

// Without a screen, or with a screen outside a navigation controller, nothing is pushed and the
// new module is dropped.
void push(VerifyViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    if (screen == nullptr) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<VerifyViewController> VerifyRouter::createModule(VerifyInput input) {
    auto module = beginModule<VerifyPresenter, VerifyViewController, VerifyInteractor>();
    // The input is stored before the controller is handed out, because viewDidLoad already needs
    // the username and type for its first request.
    module.presenter->open(std::move(input));
    return module.finish();
}

void VerifyRouter::goToSuccess(const std::string& type) {
    push(viewController.get(), ModuleBuilder::createSuccessViewModule(type));
}

void VerifyRouter::goToNewPassword(const std::string& username, const std::string& otp,
                                   const std::string& phoneCode) {
    push(viewController.get(), ModuleBuilder::createPasswordVerifyModule(username, otp, phoneCode));
}

} // namespace orvo
