#include "App/Pillar/PillarRouter.hpp"

#include "App/Helpers/LoadingHelpers.hpp"
#include "App/Pillar/PillarViewController.hpp"

namespace orvo {

void PillarRouter::showLoading(bool show) {
    if (auto* controller = viewController.get()) {
        orvo::showLoading(*controller, show);
    }
}

} // namespace orvo
