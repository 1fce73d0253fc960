#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<ChangePasswordViewController> ChangePasswordRouter::createModule() {
    return beginModule<ChangePasswordPresenter>().finish();
}

} // namespace orvo
