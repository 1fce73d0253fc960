/*
 * Builds the edit form's module and pushes the screens opened from it onto the navigation
 * controller that holds the form. Both pushes look the form up when called, so they show nothing
 * once it or its navigation controller is gone.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditProfileRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileInteractor.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<TalentEditProfileViewController> TalentEditProfileRouter::createModule() {
    return beginModule<TalentEditProfilePresenter, TalentEditProfileViewController,
                       TalentEditProfileInteractor>()
        .finish();
}

void TalentEditProfileRouter::openEditData(TalentEditProfileNavigationType navType) {
    auto editor = ModuleBuilder::createTalentEditDataProfileModule(navType);
    auto* form = viewController.get();
    if (auto* navigation = form != nullptr ? form->navigationController() : nullptr) {
        navigation->pushViewController(std::move(editor), true);
    }
}

void TalentEditProfileRouter::openChangePassword() {
    // Unlike the datum editor, which is built first, this screen is built only after a navigation
    // controller has been found to push it on.
    auto* form = viewController.get();
    if (auto* navigation = form != nullptr ? form->navigationController() : nullptr) {
        navigation->pushViewController(ModuleBuilder::createChangePasswordModule(), true);
    }
}

} // namespace orvo
