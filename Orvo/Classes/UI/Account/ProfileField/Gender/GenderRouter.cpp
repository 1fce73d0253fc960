/*
 * Assembles the gender editor: the presenter, view controller and interactor types are named to
 * the shared module builder, and the finished screen is returned to the caller as a shared
 * pointer.
 */
#include "Classes/UI/Account/ProfileField/Gender/GenderRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<GenderViewController> GenderRouter::createModule() {
    return beginModule<GenderPresenter, GenderViewController, GenderInteractor>().finish();
}

} // namespace orvo
