#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"

namespace orvo {

void UsersTalentPresenter::openVideoTalent(std::int64_t videoID, std::int64_t categoryID,
                                           std::int64_t videoIndex, const std::string& videoType) {
    if (!router) {
        return;
    }
    VideoTalentInput input;
    input.videoID = videoID;
    input.categoryID = categoryID;
    input.videoIndex = videoIndex;
    input.videoType = videoType;
    input.clusterName = "";
    pushShortVideoFeed(router->viewController.get(), std::move(input));
}

} // namespace orvo
