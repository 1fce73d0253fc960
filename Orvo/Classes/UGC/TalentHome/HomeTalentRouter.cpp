/*
 * Builds the home module and opens the screens reached from it. The two pushes start from the
 * module's own view controller, held as a reference that may be empty, while closing replaces the
 * interface with a new window instead of popping.
 */
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<HomeTalentViewController> HomeTalentRouter::createModule() {
    return beginModule<HomeTalentPresenter, HomeTalentViewController, HomeTalentInteractor>().finish();
}

// Takes the videos by value and moves them on, so the caller's list stays untouched.
void HomeTalentRouter::pushVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t competitionId,
                                     std::int64_t categoryId, std::int64_t index,
                                     const std::string& videoType) {
    VideoTalentInput input;
    input.videoMetadata = std::move(videos);
    // The input's `videoID` carries the competition's id; the video to open is given by
    // `videoIndex`.
    input.videoID = competitionId;
    input.categoryID = categoryId;
    input.videoIndex = index;
    input.videoType = videoType;
    pushShortVideoFeed(viewController.get(), std::move(input));
}

void HomeTalentRouter::pushHomeDetail(HomeTalentEntityModel talent, HomeTalentDescriptionModel section) {
    auto* screen = viewController.get();
    auto* navigation = screen ? screen->navigationController() : nullptr;
    // Without a screen, or outside a navigation controller, nothing is opened.
    if (navigation) {
        navigation->pushViewController(
            ModuleBuilder::createHomeTalentDetailModuleWithTalent(std::move(talent), std::move(section)),
            true);
    }
}

void HomeTalentRouter::closeTalent() {
    // Kept in a member because a window disappears once its last strong reference is gone.
    window = std::make_shared<platform::UIWindow>(platform::UIScreen::main().bounds());
    window->makeKeyAndVisible();
    window->setRootViewController(std::make_shared<TabBarViewController>());
}

} // namespace orvo
