/*
 * Builds the gallery screen's module from its presenter type and returns the view controller; the
 * delegate that receives the picked video is not set here.
 */
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryInteractor.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryPresenter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"

#include <utility>

namespace orvo {

std::shared_ptr<UploadGaleryViewController> UploadGaleryRouter::createModule() {
    return beginModule<UploadGaleryPresenter>().finish();
}

} // namespace orvo
