#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentInteractor.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<UploadTalentViewController> UploadTalentRouter::createModule() {
    return beginModule<UploadTalentPresenter>().finish();
}

} // namespace orvo
