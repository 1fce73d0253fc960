/*
 * Shows or hides the loading overlay on the root container and assembles its module.
 */
#include "App/Pillar/PillarRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/Pillar/PillarInteractor.hpp"
#include "App/Pillar/PillarPresenter.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"

namespace orvo {

void PillarRouter::showLoading(bool show) {
    if (auto* controller = viewController.get()) {
        // The orvo:: prefix is needed: a plain showLoading would find this member function instead
        // of the free one.
        orvo::showLoading(*controller, show);
    }
}

std::shared_ptr<PillarViewController> PillarRouter::createModule() {
    return beginModule<PillarPresenter>().finish();
}

} // namespace orvo
