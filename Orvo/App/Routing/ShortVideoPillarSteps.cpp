#include "App/Routing/ShortVideoPillarSteps.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"

namespace orvo {

void showShortVideoPillar(PillarViewController& pillar) {
    pillar.isTabBarTalentHidden = false;
    pillar.ugcVc()->tabBar().setHidden(false);
    switchPillar(pillar, PillarType::ugc);
}

void enterShortVideoPillarForVotes(PillarViewController& pillar) {
    pillar.setPillarHidden(true);
    switchPillar(pillar, PillarType::ugc);
}

} // namespace orvo
