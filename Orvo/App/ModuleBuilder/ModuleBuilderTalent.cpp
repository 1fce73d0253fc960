/*
 * Builds the talent and upload screens. Each function starts an assembly with beginModule, named
 * by the module's presenter type, writes the caller's inputs into the view controller or the
 * presenter, and returns the view controller that finish() hands back. The inputs go in between
 * those two calls, so the caller receives a controller that already holds them. The functions keep
 * no state of their own: each call assembles a separate module, and the returned pointer is the
 * caller's hold on it. Inputs are stored as they come, with no range or emptiness check.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsInteractor.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsRouter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailInteractor.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryInteractor.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryPresenter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryRouter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewInteractor.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewRouter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentInteractor.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"

namespace orvo {

// The id goes on the view controller, not on the presenter, so code in the module that needs it
// has to read it through the view.
std::shared_ptr<OtherUsersTalentViewController>
ModuleBuilder::createOtherUsersTalentModule(std::int64_t userID) {
    auto module = beginModule<OtherUsersTalentPresenter>();
    module.view->userID = userID;
    return module.finish();
}

// Both ids share one type, so the compiler can't tell them apart: keep the order video first,
// competition second at every call. Neither is checked here, and a zero or negative id is stored
// as given.
std::shared_ptr<TalentCommentsViewController>
ModuleBuilder::createTalentCommentsModule(std::int64_t videoID, std::int64_t competitionID) {
    auto module = beginModule<TalentCommentsPresenter>();
    module.view->videoID = videoID;
    module.view->competitionID = competitionID;
    return module.finish();
}

// Takes the whole input by value, so the moves below empty this function's own copy and leave a
// caller's named object intact. The numbers are plain copies; only the members that may own memory
// are moved.
std::shared_ptr<VideoTalentViewController> ModuleBuilder::createVideoTalentModule(VideoTalentInput input) {
    auto module = beginModule<VideoTalentPresenter>();
    // A shorthand for the assignments that follow. It is used only before finish(), while the
    // assembly still gives access to the controller.
    auto& view = *module.view;
    view.videoMetadata = std::move(input.videoMetadata);
    view.videoID = input.videoID;
    view.categoryID = input.categoryID;
    view.videoIndex = input.videoIndex;
    view.videoType = std::move(input.videoType);
    view.clusterName = std::move(input.clusterName);
    return module.finish();
}

// Opens the detail screen when only the id is known. The id is set on the presenter alone, and the
// competition members of presenter and view keep their initial values, which is how the module
// differs from one built with the full model.
std::shared_ptr<TalentComDetailViewController>
ModuleBuilder::createTalentComDetailModuleWithCompetitionId(std::int64_t competitionId) {
    auto module = beginModule<TalentComDetailPresenter>();
    module.presenter->competitionId = competitionId;
    return module.finish();
}

// Opens the detail screen when the caller already has the model. Presenter and view each get their
// own copy, so a later change to one isn't seen by the other. The presenter's separate
// competitionId is not filled from the model here.
std::shared_ptr<TalentComDetailViewController>
ModuleBuilder::createTalentComDetailModuleWithCompetition(CompetitionTalentEntityModel competition) {
    auto module = beginModule<TalentComDetailPresenter>();
    // This copy has to come before the move on the next line; in the reverse order the presenter
    // would be given a moved-from model.
    module.presenter->competition = competition;
    module.view->competition = std::move(competition);
    return module.finish();
}

// With no inputs to place, the assembly runs straight through to finish(). Adding an input means
// holding the assembly in a variable first, as the functions with parameters do.
std::shared_ptr<UploadGaleryViewController> ModuleBuilder::createUploadGaleryModule() {
    return beginModule<UploadGaleryPresenter>().finish();
}

// The string is moved, as the parameter is already a private copy, and the duration is copied. The
// two are stored side by side and not compared, so the caller must pass the duration that belongs
// to this video.
std::shared_ptr<UploadPreviewViewController>
ModuleBuilder::createUploadPreviewModule(std::string urlVideo, platform::CMTime duration) {
    auto module = beginModule<UploadPreviewPresenter>();
    module.view->urlVideo = std::move(urlVideo);
    module.view->duration = duration;
    return module.finish();
}

std::shared_ptr<CategoryTalentViewController> ModuleBuilder::createCategoryTalentModule() {
    return beginModule<CategoryTalentPresenter>().finish();
}

std::shared_ptr<HomeTalentViewController> ModuleBuilder::createHomeTalentModule() {
    return beginModule<HomeTalentPresenter>().finish();
}

std::shared_ptr<CompetitionTalentViewController> ModuleBuilder::createCompetitionTalentModule() {
    return beginModule<CompetitionTalentPresenter>().finish();
}

std::shared_ptr<UploadTalentViewController> ModuleBuilder::createUploadTalentModule() {
    return beginModule<UploadTalentPresenter>().finish();
}

std::shared_ptr<SearchTalentNewViewController> ModuleBuilder::createSearchTalentNewModule() {
    return beginModule<SearchTalentNewPresenter>().finish();
}

std::shared_ptr<UsersTalentNewViewController> ModuleBuilder::createUsersTalentNewModule() {
    return beginModule<UsersTalentNewPresenter>().finish();
}

// One of two ways into the same detail screen, here with both models in hand. The competition and
// category ids, the header name and isFromLink are left at their initial values.
std::shared_ptr<HomeTalentDetailViewController>
ModuleBuilder::createHomeTalentDetailModuleWithTalent(HomeTalentEntityModel talent,
                                                      HomeTalentDescriptionModel talentDetail) {
    auto module = beginModule<HomeTalentDetailPresenter>();
    module.view->talent = std::move(talent);
    module.view->talentDetail = std::move(talentDetail);
    return module.finish();
}

// The other way in, for callers that have only ids and a title. talent and talentDetail stay at
// their initial values, so the view has to work from the ids.
std::shared_ptr<HomeTalentDetailViewController>
ModuleBuilder::createHomeTalentDetailModuleFromLink(std::int64_t competitionID, std::int64_t categoryID,
                                                    std::string headerName, bool isFromLink) {
    auto module = beginModule<HomeTalentDetailPresenter>();
    module.view->competitionID = competitionID;
    module.view->categoryID = categoryID;
    module.view->headerName = std::move(headerName);
    // Stored as passed, not set to true by this function: a caller may use the same id-based entry
    // with false.
    module.view->isFromLink = isFromLink;
    return module.finish();
}

// The navigation type is set before the controller is returned, so it is in place for whatever the
// screen decides from it when it loads.
std::shared_ptr<TalentEditDataProfileViewController>
ModuleBuilder::createTalentEditDataProfileModule(TalentEditProfileNavigationType navType) {
    auto module = beginModule<TalentEditDataProfilePresenter>();
    module.view->navType = navType;
    return module.finish();
}

} // namespace orvo
