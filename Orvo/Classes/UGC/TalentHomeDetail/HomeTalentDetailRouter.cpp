/*
 * Builds the category page in one of two ways and leads from it to the video feed. Both factories
 * fill a HomeTalentDetailInput and hand it to the presenter before returning the view controller,
 * because viewDidLoad already reads the title and the ids from it.
 */
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailInteractor.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"

#include <utility>

namespace orvo {

// isFromLink keeps its default of false, so the presenter takes the ids and the title from these
// two models and ignores the plain fields.
std::shared_ptr<HomeTalentDetailViewController>
HomeTalentDetailRouter::createModuleWithTalent(HomeTalentEntityModel talent,
                                               HomeTalentDescriptionModel talentDetail) {
    auto module =
        beginModule<HomeTalentDetailPresenter, HomeTalentDetailViewController, HomeTalentDetailInteractor>();
    HomeTalentDetailInput input;
    input.talent = std::move(talent);
    input.talentDetail = std::move(talentDetail);
    module.presenter->open(std::move(input));
    return module.finish();
}

// Leaves both models unset. The plain ids and the header name count only when isFromLink is true;
// with false the presenter finds no models and falls back to ids of 0 and an empty title.
std::shared_ptr<HomeTalentDetailViewController>
HomeTalentDetailRouter::createModuleFromLink(std::int64_t competitionID, std::int64_t categoryID,
                                             std::string headerName, bool isFromLink) {
    auto module =
        beginModule<HomeTalentDetailPresenter, HomeTalentDetailViewController, HomeTalentDetailInteractor>();
    HomeTalentDetailInput input;
    input.competitionID = competitionID;
    input.categoryID = categoryID;
    input.headerName = std::move(headerName);
    input.isFromLink = isFromLink;
    module.presenter->open(std::move(input));
    return module.finish();
}

void HomeTalentDetailRouter::pushVideoTalent(std::vector<VideoTalentEntityModel> videos, std::int64_t videoID,
                                             std::int64_t categoryID, std::int64_t index) {
    VideoTalentInput input;
    // The list arrived by value, so the feed owns its copy and pages added to the grid later do
    // not change it.
    input.videoMetadata = std::move(videos);
    input.videoID = videoID;
    input.categoryID = categoryID;
    input.videoIndex = index;
    input.videoType = "home";
    input.clusterName = "";
    pushShortVideoFeed(viewController.get(), std::move(input));
}

} // namespace orvo
