#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"

namespace orvo {

UploadTalentViewController::UploadTalentViewController()
    : platform::UIViewController("UploadTalentViewController") {
    registerTitledScreenNib(nibName(), "Upload");
}

} // namespace orvo
