/*
 * Builds the search module and takes the user from its screen to the Home tab, the video feed or a
 * creator's profile. Each way out starts from the screen reference, which can be empty once the
 * screen has gone.
 */
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<SearchTalentNewViewController> SearchTalentNewRouter::createModule() {
    return beginModule<SearchTalentNewPresenter, SearchTalentNewViewController, SearchTalentNewInteractor>()
        .finish();
}

void SearchTalentNewRouter::backToHome() {
    // Without a screen, or outside a tab bar controller, the call does nothing; index 0 is the
    // Home tab.
    auto* screen = viewController.get();
    if (auto* tabs = screen ? screen->tabBarController() : nullptr)
        tabs->setSelectedIndex(0);
}

void SearchTalentNewRouter::openVideoFeed(VideoTalentInput input) {
    pushShortVideoFeed(viewController.get(), std::move(input));
}

void SearchTalentNewRouter::openCreatorProfile(std::int64_t userId) {
    auto* screen = viewController.get();
    auto* navigation = screen ? screen->navigationController() : nullptr;
    // A screen outside a navigation stack has nowhere to push to, so no profile module is built.
    if (!navigation)
        return;
    auto profile = ModuleBuilder::createOtherUsersTalentModule(userId);
    // Set before the push, because UIKit reads this flag while pushing.
    profile->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(profile, true);
}

} // namespace orvo
