#include "Classes/UGC/TalentSearchWeb/SearchTalentPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentRouter.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"

namespace orvo {

void SearchTalentPresenter::openVideoFeed(std::int64_t userId, std::int64_t index, const std::string& type) {
    if (!router) {
        return;
    }
    VideoTalentInput input;
    input.videoID = userId;
    input.videoIndex = index;
    input.videoType = type;
    input.clusterName = "";
    pushShortVideoFeed(router->viewController.get(), std::move(input));
}

} // namespace orvo
