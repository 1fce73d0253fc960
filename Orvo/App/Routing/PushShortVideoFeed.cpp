/*
 * Looks up the navigation controller before building anything, so without one no feed is created
 * and the input is discarded; the bottom-bar flag is set ahead of the push that uses it.
 */
#include "App/Routing/PushShortVideoFeed.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

void pushShortVideoFeed(platform::UIViewController* from, VideoTalentInput input) {
    auto* navigation = from ? from->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    auto feed = ModuleBuilder::createVideoTalentModule(std::move(input));
    feed->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(feed, true);
}

} // namespace orvo
