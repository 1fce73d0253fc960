/*
 * Creates the success module and carries out the moves its button asks for. One move pushes a new
 * screen; the other two share popBack and differ in depth alone, so they depend on how many
 * screens the calling flows have stacked up.
 */
#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewInteractor.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<SuccessViewViewController> SuccessViewRouter::createModule(std::string type) {
    auto module = beginModule<SuccessViewPresenter>();
    module.presenter->open(std::move(type));
    return module.finish();
}

void SuccessViewRouter::goToInterests() {
    auto* screen = viewController.get();
    if (screen == nullptr) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(ModuleBuilder::createInterestNewModule(), true);
    }
}

void SuccessViewRouter::goToLogin() {
    popBack(5);
}

void SuccessViewRouter::goToEditProfile() {
    popBack(4);
}

void SuccessViewRouter::popBack(std::size_t depth) {
    auto* screen = viewController.get();
    auto* navigation = screen ? screen->navigationController() : nullptr;
    if (navigation == nullptr) {
        return;
    }
    const auto& stack = navigation->viewControllers();
    if (stack.size() < depth) {
        navigation->popToRootViewController(true);
        return;
    }
    // The depth counts the top screen as one: with 7 controllers and depth 5 the target is index
    // 2, and with exactly 5 it is index 0, the root.
    navigation->popToViewController(stack[stack.size() - depth].get(), true);
}

} // namespace orvo
