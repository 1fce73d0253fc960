/*
 * Brings the running container to the short-video pillar, with its tab bar shown again or the pill
 * bar hidden. Visibility is set before switchPillar runs, and without a container nothing happens.
 */
#include "App/Routing/ShortVideoPillarSteps.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "App/Routing/RunningContainer.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"

namespace orvo {

void showShortVideoPillar() {
    auto* pillar = runningContainer();
    if (!pillar) {
        return;
    }
    pillar->isTabBarTalentHidden = false;
    pillar->ugcVc()->tabBar().setHidden(false);
    switchPillar(*pillar, PillarType::ugc);
}

void enterShortVideoPillarForVotes() {
    if (auto* pillar = runningContainer()) {
        pillar->setPillarHidden(true);
        switchPillar(*pillar, PillarType::ugc);
    }
}

} // namespace orvo
