/*
 * Puts the follow list's module together and leads from a listed creator to that creator's
 * profile.
 */
#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowInteractor.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

std::shared_ptr<TalentUserFollowViewController>
TalentUserFollowRouter::createModule(std::optional<std::int64_t> userID, bool isFollowers) {
    auto module =
        beginModule<TalentUserFollowPresenter, TalentUserFollowViewController, TalentUserFollowInteractor>();
    // Set before the module is handed out: the page reads this input for its title and its first
    // request as soon as its view loads.
    module.presenter->open({userID, isFollowers});
    return module.finish();
}

// Does nothing when the page is gone or stands in no navigation stack.
void TalentUserFollowRouter::openProfile(std::int64_t userID) {
    auto* list = viewController.get();
    if (!list || !list->navigationController()) {
        return;
    }
    auto profile = ModuleBuilder::createOtherUsersTalentModule(userID);
    // Must precede the push, since UIKit reads it while pushing.
    profile->setHidesBottomBarWhenPushed(true);
    list->navigationController()->pushViewController(profile, true);
}

} // namespace orvo
