/*
 * Builds the module and shows the screens reached from the lists. Each navigation method starts
 * from the weakly held `viewController` and does nothing once it is gone; detail pages are pushed
 * on its navigation stack, upload screens are presented modally. The upload screens get the lists'
 * screen as delegate, so the picked and confirmed video comes back there and not to the router.
 */
#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

namespace {

// Pushes without the stock animation, because the fade added to the navigation controller just
// before takes its place. A screen outside a navigation controller drops the push, and `detail`
// with it.
void pushWithFade(platform::UIViewController& screen, std::shared_ptr<platform::UIViewController> detail) {
    detail->setHidesBottomBarWhenPushed(true);
    if (auto* navigation = screen.navigationController()) {
        addViewTransition(*navigation, "fade", 0.3);
        navigation->pushViewController(std::move(detail), false);
    }
}

} // namespace

std::shared_ptr<CompetitionTalentViewController> CompetitionTalentRouter::createModule() {
    return beginModule<CompetitionTalentPresenter, CompetitionTalentViewController,
                       CompetitionTalentInteractor>()
        .finish();
}

void CompetitionTalentRouter::pushDetail(CompetitionTalentEntityModel competition) {
    auto* screen = viewController.get();
    if (!screen)
        return;
    // Copied out first, because `competition` is moved into the module on the next line and its
    // `type` can't be relied on after that.
    const std::string type = competition.type;
    auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetition(std::move(competition));
    detail->comType = type;
    // The lists' own flag is raised only for the push and lowered straight after, so it is not
    // left set when the user comes back.
    screen->setHidesBottomBarWhenPushed(true);
    pushWithFade(*screen, std::move(detail));
    screen->setHidesBottomBarWhenPushed(false);
}

void CompetitionTalentRouter::pushDetailById(std::int64_t competitionId) {
    auto* screen = viewController.get();
    if (!screen)
        return;
    auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(competitionId);
    detail->sourcePage = TalentComDetailPageSource::listCompetition;
    pushWithFade(*screen, std::move(detail));
}

void CompetitionTalentRouter::openUploadGallery() {
    auto* screen = viewController.get();
    if (!screen)
        return;
    auto gallery = ModuleBuilder::createUploadGaleryModule();
    // Set before `present`, so the receiver is in place when the gallery appears.
    gallery->delegate = screen;
    gallery->setModalPresentationStyle(platform::UIModalPresentationStyle::pageSheet);
    gallery->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    screen->present(std::move(gallery), true);
}

void CompetitionTalentRouter::openUploadPreview(const std::string& fileURL, platform::CMTime duration) {
    auto* screen = viewController.get();
    if (!screen)
        return;
    auto preview = ModuleBuilder::createUploadPreviewModule(fileURL, duration);
    preview->setDelegate(screen);
    preview->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    preview->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    screen->present(std::move(preview), true);
}

} // namespace orvo
