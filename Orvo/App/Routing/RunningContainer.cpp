#include "App/Routing/RunningContainer.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/CustomView/PopUpAlert.hpp"

#include <memory>

namespace orvo {

PillarViewController* runningContainer() {
    auto* app = AppDelegate::current();
    return app ? app->pillarVc.get() : nullptr;
}

SmartWKWebViewControllerDelegate* containerBrowserDelegate() {
    return runningContainer();
}

void selectContainerPill(int index) {
    auto* pillar = runningContainer();
    if (!pillar) {
        return;
    }
    pillar->setSelectedCollection(index);
    // Switching pillars from inside the container's own switch (or from a news page pushed in
    // another pillar, which the switch would take off the screen) is left out.
    if (index == 0 && pillar->activePillar() != PillarType::video) {
        pillar->selectPillar(PillarType::video);
    }
}

void showAlertOverContainer(const std::string& message) {
    auto* pillar = runningContainer();
    if (!pillar) {
        return;
    }
    auto container = pillar->view();
    container->addSubview(std::make_shared<PopUpAlert>(message, container->frame()));
}

} // namespace orvo
