#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewInteractor.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<SuccessViewViewController> SuccessViewRouter::createModule(std::string type) {
    auto module = beginModule<SuccessViewPresenter>();
    module.view->type = std::move(type);
    return module.finish();
}

} // namespace orvo
