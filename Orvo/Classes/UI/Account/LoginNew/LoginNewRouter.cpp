#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<LoginNewViewController> LoginNewRouter::createModule() {
    return beginModule<LoginNewPresenter>().finish();
}

} // namespace orvo
