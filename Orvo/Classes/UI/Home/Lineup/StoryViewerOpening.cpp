/*
 * Builds the stories, copies them, sets up the viewer and presents it last, so an early return
 * leaves nothing on screen. A null host gives no viewer either.
 */
#include "Classes/UI/Home/Lineup/StoryViewerOpening.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"

namespace orvo {

std::shared_ptr<IGStoryPreviewController>
presentStoryViewer(IGHomeViewModel& viewModel, platform::UIViewController* host, int index,
                   HandlerDelegate* opener, const std::function<void(IGStoryPreviewController&)>& prepare) {
    const auto built = viewModel.buildStories();
    if (!built || built->stories.empty() || host == nullptr) {
        return nullptr;
    }
    auto copy = built->deepCopy();
    if (!copy) {
        return nullptr;
    }
    auto viewer = ModuleBuilder::createStoryPreviewModule(*copy, index);
    viewer->delegateNavigation = host;
    viewer->storyDelegate = opener;
    viewer->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    // Runs before the viewer is presented, so what the opener hands over is already set when it
    // appears.
    if (prepare) {
        prepare(*viewer);
    }
    host->present(viewer, true);
    return viewer;
}

} // namespace orvo
