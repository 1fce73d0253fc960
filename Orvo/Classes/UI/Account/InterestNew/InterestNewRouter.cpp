#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<InterestNewViewController> InterestNewRouter::createModule() {
    return beginModule<InterestNewPresenter>().finish();
}

} // namespace orvo
