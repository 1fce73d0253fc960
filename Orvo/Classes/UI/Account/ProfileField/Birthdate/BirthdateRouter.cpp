/*
 * Assembles the birth-date editor by naming its presenter, view controller and interactor to the
 * shared module builder, whose finish() hands back the view controller for the caller to show.
 */
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<BirthdateViewController> BirthdateRouter::createModule() {
    return beginModule<BirthdatePresenter, BirthdateViewController, BirthdateInteractor>().finish();
}

} // namespace orvo
