#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<TalentEditDataProfileViewController>
TalentEditDataProfileRouter::createModule(TalentEditProfileNavigationType navType) {
    auto module = beginModule<TalentEditDataProfilePresenter>();
    module.view->navType = navType;
    return module.finish();
}

} // namespace orvo
