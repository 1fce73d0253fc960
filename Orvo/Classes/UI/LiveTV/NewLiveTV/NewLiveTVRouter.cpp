/*
 * Builds the schedule page's module by naming its presenter, page and interactor types to the
 * shared assembly, whose finish() returns the page to the caller.
 */
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVInteractor.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVPresenter.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVViewController.hpp"

namespace orvo {

std::shared_ptr<NewLiveTVViewController> NewLiveTVRouter::createModule() {
    auto module = beginModule<NewLiveTVPresenter, NewLiveTVViewController, NewLiveTVInteractor>();
    return module.finish();
}

} // namespace orvo
