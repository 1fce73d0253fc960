// The feed's ways out: its close button and the vote page's request for more votes.
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "App/Routing/ShortVideoPillarSteps.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

namespace {

// Observers match on this exact text, so its spelling has to stay the same as theirs.
constexpr const char* kNavigateToCompetion = "navigateToCompetion";

} // namespace

// Picks one exit, tested in order: the stored flag wins over isFromMainPillar, and a single pop is
// the fallback. Without a navigation controller nothing happens and the flag stays set.
void VideoTalentViewController::closeVideo() {
    auto* navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(PlainDefaultsKeys::fromDividIdod)) {
        // The completion captures nothing from the feed, so it can run after the pop has released
        // this controller.
        popToRootWithCompletion(*navigation, true, [] {
            auto& store = platform::UserDefaults::standard();
            store.setBool(PlainDefaultsKeys::fromDividIdod, false);
            store.synchronize();
        });
        return;
    }
    if (state().isFromMainPillar) {
        popToRootWithCompletion(*navigation, true, [] { showShortVideoPillar(); });
        return;
    }
    navigation->popViewController(true);
}

void VideoTalentViewController::moreVotesRequested() {
    // The pillar step runs before the pop, and the notification goes out last, even when there is
    // no navigation controller to pop.
    enterShortVideoPillarForVotes();
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
    platform::NotificationCenter::defaultCenter().post(kNavigateToCompetion);
}

} // namespace orvo
