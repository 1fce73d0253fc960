/*
 * Assembles the programme page's module and carries out the navigation that leaves the page. Each
 * exit starts from the page held in viewController and does nothing once that page is gone. The
 * player detail screen is pushed on the page's navigation stack, the rate screen is presented over
 * the page, and close() undoes both ways of having opened the page itself.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<ProgramDetailController> ProgramDetailRouter::createModule(std::int64_t programId,
                                                                           TypeAnalytic typeAnalytic) {
    auto module = beginModule<ProgramDetailPresenter, ProgramDetailController, ProgramDetailInteractor>();
    // The presenter's viewLoaded() reads the id from this input, so it is stored before the page
    // is handed out; otherwise the requests would go out for the default id 0.
    module.presenter->open({programId, typeAnalytic});
    return module.finish();
}

void ProgramDetailRouter::openPlayerDetail(std::int64_t contentId, std::int64_t programId,
                                           const std::string& title,
                                           const std::optional<ItemProgramDetailModel>& programme) {
    auto* page = viewController.get();
    if (!page) {
        return;
    }
    PlayerDetailInput input;
    input.id = contentId;
    input.titleString = title;
    input.contentType = "episode";
    input.programID = programId;
    input.typeAnalytic = TypeAnalytic::homeProgram;
    // Without a loaded programme the asset data keeps its default, and the screen still opens with
    // the ids and title.
    if (programme) {
        input.assetData = *programme;
    }
    input.tabSelected = 0;
    input.isFromActionCLick = false;
    input.clusterName = std::string();
    auto screen = ModuleBuilder::createPlayerDetailModule(std::move(input));
    screen->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    screen->setModalTransitionStyle(platform::UIModalTransitionStyle::crossDissolve);
    // A page outside a navigation stack has nowhere to push, so the new screen is released and
    // nothing opens.
    if (auto* navigation = page->navigationController()) {
        navigation->pushViewController(screen, true);
    }
}

void ProgramDetailRouter::openRateScreen(std::int64_t programId, RateViewDelegate* delegate,
                                         const std::optional<ItemProgramDetailModel>& programme,
                                         TypeAnalytic typeAnalytic) {
    auto* page = viewController.get();
    if (!page) {
        return;
    }
    RateInput input;
    input.programId = programId;
    input.contentType = "program";
    // A plain pointer that this router neither owns nor keeps; it only passes it on to the rate
    // module.
    input.delegate = delegate;
    input.programDetailData = programme;
    input.typeAnalytic = typeAnalytic;
    auto screen = RateRouter::createModule(std::move(input));
    // This style leaves the page's view in place underneath, so it can show through wherever the
    // rate screen is transparent.
    screen->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    page->present(screen, false);
}

void ProgramDetailRouter::openContent(const ContentTapItem& item) {
    if (auto* page = viewController.get()) {
        pushNavigationWithType(*page, item);
    }
}

void ProgramDetailRouter::close() {
    auto* page = viewController.get();
    if (!page) {
        return;
    }
    // The pop releases the page, and with it this router; both stay until the page is dismissed.
    auto keep = page->weak_from_this().lock();
    // A page presented without a navigation controller skips the pop and is closed by the
    // dismissal alone.
    if (auto* navigation = page->navigationController()) {
        navigation->popViewController(true);
    }
    page->dismiss(true);
}

} // namespace orvo
