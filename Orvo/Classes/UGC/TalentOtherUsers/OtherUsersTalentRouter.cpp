/*
 * Builds the creator's profile module and carries out the ways onward from it. Each open function
 * has ModuleBuilder make the next screen and hands it to pushFrom, which looks up the profile's
 * navigation controller at that moment. Nothing is kept here between calls.
 */
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// `profile` may be null once the page is gone, so it is tested before its navigation controller is
// asked for.
void pushFrom(OtherUsersTalentViewController* profile, std::shared_ptr<platform::UIViewController> screen) {
    if (!profile) {
        return;
    }
    if (auto* navigation = profile->navigationController()) {
        navigation->pushViewController(std::move(screen), true);
    }
}

} // namespace

std::shared_ptr<OtherUsersTalentViewController> OtherUsersTalentRouter::createModule(std::int64_t userID) {
    auto module =
        beginModule<OtherUsersTalentPresenter, OtherUsersTalentViewController, OtherUsersTalentInteractor>();
    // The creator must be in the presenter's state before the page is handed out: viewDidLoad asks
    // for the profile at once, and until open() has run the state holds user 0.
    module.presenter->open({userID});
    return module.finish();
}

void OtherUsersTalentRouter::openVideoFeed(std::vector<VideoTalentEntityModel> videos, std::int64_t userID,
                                           std::int64_t index, const std::string& source) {
    VideoTalentInput input;
    input.videoMetadata = std::move(videos);
    // This field carries the creator's user ID here; the position in `videos` travels separately
    // as videoIndex.
    input.videoID = userID;
    input.categoryID = 0;
    input.videoIndex = index;
    input.videoType = source;
    input.clusterName = "";
    auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
    // Set before the push, because the flag is read when the screen is pushed.
    feed->setHidesBottomBarWhenPushed(true);
    pushFrom(viewController.get(), std::move(feed));
}

void OtherUsersTalentRouter::openCompetitionDetail(std::int64_t competitionID) {
    std::printf("Open Competition Detail\n");
    auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(competitionID);
    detail->setHidesBottomBarWhenPushed(true);
    pushFrom(viewController.get(), std::move(detail));
}

void OtherUsersTalentRouter::openFollowList(std::int64_t userID, bool isFollowers) {
    pushFrom(viewController.get(), ModuleBuilder::createTalentUserFollowModule(userID, isFollowers));
}

} // namespace orvo
