/*
 * Creates the upload tab's module and embeds the category sheet in the tab as a child view
 * controller.
 */
#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentInteractor.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<UploadTalentViewController> UploadTalentRouter::createModule() {
    return beginModule<UploadTalentPresenter>().finish();
}

void UploadTalentRouter::embedCategoryTalent() {
    auto* tab = viewController.get();
    if (!tab)
        return;
    auto sheet = ModuleBuilder::createCategoryTalentModule();
    // Follows the containment order of UIKit: addChild, then the child's view, then didMove once
    // the view is in place.
    tab->addChild(sheet);
    tab->view()->addSubview(sheet->view());
    sheet->delegate = tab;
    sheet->didMove(tab);
    const auto frame = tab->view()->frame();
    // Starts the sheet at the tab's lower edge: a tab at y 0 with height 800 puts it at y 800, in
    // the same size.
    sheet->view()->setFrame({0, frame.origin.y + frame.size.height, frame.size.width, frame.size.height});
}

} // namespace orvo
