/*
 * Builds the upload category module and presents the gallery and the preview from its sheet. Both
 * screens get the sheet as their delegate, so their results go back to it and not to the router.
 * If the sheet is gone, neither screen is built.
 */
#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<CategoryTalentViewController> CategoryTalentRouter::createModule() {
    return beginModule<CategoryTalentPresenter, CategoryTalentViewController, CategoryTalentInteractor>()
        .finish();
}

void CategoryTalentRouter::openUploadGallery() {
    auto* sheet = viewController.get();
    if (!sheet)
        return;
    auto gallery = ModuleBuilder::createUploadGaleryModule();
    // The delegate and the presentation settings must be in place before `present`, which takes
    // the pointer by move and leaves `gallery` empty.
    gallery->delegate = sheet;
    gallery->setModalPresentationStyle(platform::UIModalPresentationStyle::pageSheet);
    gallery->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    gallery->setHidesBottomBarWhenPushed(true);
    sheet->present(std::move(gallery), true);
}

void CategoryTalentRouter::openUploadPreview(const std::string& fileURL, platform::CMTime duration) {
    auto* sheet = viewController.get();
    if (!sheet)
        return;
    auto preview = ModuleBuilder::createUploadPreviewModule(fileURL, duration);
    preview->setDelegate(sheet);
    // Unlike a plain full-screen presentation, this style keeps the views beneath in place, so the
    // sheet is still there under the preview.
    preview->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    preview->setModalTransitionStyle(platform::UIModalTransitionStyle::coverVertical);
    preview->setHidesBottomBarWhenPushed(true);
    sheet->present(std::move(preview), true);
}

} // namespace orvo
