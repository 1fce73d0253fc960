#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<NewRegisterViewController> NewRegisterRouter::createModule() {
    return beginModule<NewRegisterPresenter>().finish();
}

} // namespace orvo
