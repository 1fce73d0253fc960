/*
 * Assembles the full-name editor from its presenter, view controller and interactor through the
 * shared module builder, and returns the view controller that finish() yields.
 */
#include "Classes/UI/Account/ProfileField/FullName/FullNameRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<FullNameViewController> FullNameRouter::createModule() {
    return beginModule<FullNamePresenter, FullNameViewController, FullNameInteractor>().finish();
}

} // namespace orvo
