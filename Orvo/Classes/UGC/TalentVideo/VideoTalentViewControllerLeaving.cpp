// The feed's ways out: its close button and the vote page's request for more votes.
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/ShortVideoPillarSteps.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <memory>

namespace orvo {

namespace {

constexpr const char* kNavigateToCompetion = "navigateToCompetion";

PillarViewController* pillarContainer() {
    auto* app = AppDelegate::current();
    return app ? app->pillarVc.get() : nullptr;
}

} // namespace

void VideoTalentViewController::closeVideo() {
    auto* navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(PlainDefaultsKeys::fromDividIdod)) {
        popToRootWithCompletion(*navigation, true, [] {
            auto& store = platform::UserDefaults::standard();
            store.setBool(PlainDefaultsKeys::fromDividIdod, false);
            store.synchronize();
        });
        return;
    }
    if (isFromMainPillar) {
        std::weak_ptr<PillarViewController> container;
        if (auto* app = AppDelegate::current()) {
            container = app->pillarVc;
        }
        popToRootWithCompletion(*navigation, true, [container] {
            if (auto pillar = container.lock()) {
                showShortVideoPillar(*pillar);
            }
        });
        return;
    }
    navigation->popViewController(true);
}

void VideoTalentViewController::moreVotesRequested() {
    if (auto* pillar = pillarContainer()) {
        enterShortVideoPillarForVotes(*pillar);
    }
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
    platform::NotificationCenter::defaultCenter().post(kNavigateToCompetion);
}

} // namespace orvo
