#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"

namespace orvo {

UploadPreviewViewController::UploadPreviewViewController()
    : platform::UIViewController("UploadPreviewViewController") {
    registerTitledScreenNib(nibName(), "Preview");
}

} // namespace orvo
