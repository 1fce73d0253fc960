/*
 * Builds the own profile's module and moves from it to the settings, the follow lists, the video
 * feed and a competition's detail. Each step reads the screen reference when it is called and
 * hands a freshly built screen to the navigation stack. Settings and follow lists share one helper
 * with the standard animation, while a competition does its own push because a fade takes the
 * place of the slide.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

// Takes over `next` and drops it when there is no screen or navigation controller to push on.
void pushOn(platform::UIViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    if (!screen) {
        return;
    }
    if (auto* navigation = screen->navigationController()) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<UsersTalentNewViewController> UsersTalentNewRouter::createModule() {
    return beginModule<UsersTalentNewPresenter, UsersTalentNewViewController, UsersTalentNewInteractor>()
        .finish();
}

void UsersTalentNewRouter::openSettings() {
    if (auto* screen = viewController.get()) {
        pushOn(screen, ModuleBuilder::createTalentSettingsModule());
    }
}

void UsersTalentNewRouter::openFollowList(std::int64_t userID, bool isFollowers) {
    if (auto* screen = viewController.get()) {
        pushOn(screen, ModuleBuilder::createTalentUserFollowModule(userID, isFollowers));
    }
}

void UsersTalentNewRouter::openVideos(const std::vector<VideoTalentEntityModel>& videos, std::size_t index) {
    // An index past the end, which includes any index into an empty list, opens nothing; this also
    // guards the lookup below.
    if (index >= videos.size()) {
        return;
    }
    VideoTalentInput input;
    input.videoMetadata = videos;
    input.videoID = videos[index].competition.competitionID;
    input.videoIndex = static_cast<std::int64_t>(index);
    input.videoType = "profile";
    input.clusterName = "";
    pushShortVideoFeed(viewController.get(), std::move(input));
}

void UsersTalentNewRouter::openCompetition(std::int64_t competitionID) {
    auto* screen = viewController.get();
    if (!screen) {
        return;
    }
    auto* navigation = screen->navigationController();
    if (!navigation) {
        return;
    }
    auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(competitionID);
    // The flag is read during the push, so it has to be set before it.
    screen->setHidesBottomBarWhenPushed(true);
    detail->setHidesBottomBarWhenPushed(true);
    addViewTransition(*navigation, "fade", 0.3);
    // Not animated, because the fade added above is the visible transition.
    navigation->pushViewController(std::move(detail), false);
    // Put back at once, so that the hidden bar belongs to this push and does not stick to the
    // profile.
    screen->setHidesBottomBarWhenPushed(false);
}

} // namespace orvo
