#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateInteractor.hpp"
#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<RateViewController> RateRouter::createModule(RateInput input) {
    auto module = beginModule<RatePresenter, RateViewController, RateInteractor>();
    module.presenter->open(std::move(input));
    module.view->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    return module.finish();
}

void RateRouter::dismiss() {
    if (auto* screen = viewController.get()) {
        screen->dismiss(true);
    }
}

} // namespace orvo
