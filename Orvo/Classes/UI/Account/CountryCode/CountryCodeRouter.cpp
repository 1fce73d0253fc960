/*
 * Assembles the picker module and closes the picker again.
 */
#include "Classes/UI/Account/CountryCode/CountryCodeRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeInteractor.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

std::shared_ptr<CountryCodeViewController> CountryCodeRouter::createModule(DidSelectCodeDelegate* delegate) {
    auto module = beginModule<CountryCodePresenter, CountryCodeViewController, CountryCodeInteractor>();
    // The opener is set before the module is finished, so the picker is never handed out without
    // the delegate it was asked to report to.
    module.presenter->open({delegate});
    return module.finish();
}

// Does nothing when the picker is gone or is not inside a navigation controller.
void CountryCodeRouter::popViewController() {
    auto* picker = viewController.get();
    if (picker == nullptr) {
        return;
    }
    if (auto* navigation = picker->navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
