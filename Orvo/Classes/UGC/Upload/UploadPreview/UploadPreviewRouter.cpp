/*
 * Assembles the preview module in three steps: its parts are created and wired, the presenter is
 * given the clip's address and length, and the finished view controller is returned.
 */
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewInteractor.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<UploadPreviewViewController> UploadPreviewRouter::createModule(std::string urlVideo,
                                                                               platform::CMTime duration) {
    auto module = beginModule<UploadPreviewPresenter, UploadPreviewViewController, UploadPreviewInteractor>();
    // The address came in by value, so it can be moved on without another copy.
    module.presenter->open(std::move(urlVideo), duration);
    return module.finish();
}

} // namespace orvo
