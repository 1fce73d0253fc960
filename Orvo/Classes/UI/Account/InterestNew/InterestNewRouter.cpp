/*
 * Assembles the picker's module and later takes the user off it. The opener's input goes to the
 * presenter before the module is finished, so the controller handed out already has its state to
 * read.
 */
#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<InterestNewViewController> InterestNewRouter::createModule(InterestNewInput input) {
    auto module = beginModule<InterestNewPresenter, InterestNewViewController, InterestNewInteractor>();
    module.presenter->open(std::move(input));
    return module.finish();
}

// Nothing happens when the picker is gone or sits in no navigation stack, as there is then nothing
// to pop.
void InterestNewRouter::leave(bool fromEditProfile) {
    auto* picker = viewController.get();
    auto* navigation = picker ? picker->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    if (fromEditProfile) {
        navigation->popViewController(true);
    } else {
        navigation->popToRootViewController(true);
    }
}

} // namespace orvo
