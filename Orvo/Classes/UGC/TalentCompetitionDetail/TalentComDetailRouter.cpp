/*
 * Builds the competition detail module from either an id or a list's record, and opens what
 * follows from the page: the gallery, the upload preview and the video feed. Each factory starts a
 * module, sets its one input on the presenter and then finishes the module, leaving the other
 * input unset. The two presenting methods fetch the page first, make the next screen, name the
 * page as its delegate and present it with animation, so the user's choice there comes back to the
 * page.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<TalentComDetailViewController>
TalentComDetailRouter::createModuleWithCompetitionId(std::int64_t competitionId) {
    auto module =
        beginModule<TalentComDetailPresenter, TalentComDetailViewController, TalentComDetailInteractor>();
    // This must come before finish() hands out the controller, because the page asks the presenter
    // to load as soon as its view loads.
    module.presenter->competitionId = competitionId;
    return module.finish();
}

std::shared_ptr<TalentComDetailViewController>
TalentComDetailRouter::createModuleWithCompetition(CompetitionTalentEntityModel competition) {
    auto module =
        beginModule<TalentComDetailPresenter, TalentComDetailViewController, TalentComDetailInteractor>();
    module.presenter->competition = std::move(competition);
    return module.finish();
}

void TalentComDetailRouter::presentGallery() {
    auto* page = viewController.get();
    // Without a page there is nothing to present from and no delegate for the gallery, so the call
    // ends quietly.
    if (!page)
        return;
    auto gallery = ModuleBuilder::createUploadGaleryModule();
    gallery->delegate = page;
    gallery->setModalPresentationStyle(platform::UIModalPresentationStyle::pageSheet);
    gallery->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    page->present(std::move(gallery), true);
}

void TalentComDetailRouter::presentPreview(const std::string& fileURL, platform::CMTime duration) {
    auto* page = viewController.get();
    if (!page)
        return;
    auto preview = ModuleBuilder::createUploadPreviewModule(fileURL, duration);
    preview->setDelegate(page);
    preview->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    preview->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    page->present(std::move(preview), true);
}

void TalentComDetailRouter::pushVideoFeed(std::vector<VideoTalentEntityModel> list, std::int64_t videoID,
                                          std::int64_t index) {
    VideoTalentInput input;
    // The list came in by value, so moving it hands its storage on without a second copy.
    input.videoMetadata = std::move(list);
    input.videoID = videoID;
    input.categoryID = 0;
    input.videoIndex = index;
    input.videoType = "home";
    input.clusterName = "";
    pushShortVideoFeed(viewController.get(), std::move(input));
}

} // namespace orvo
