#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryPresenter.hpp"

namespace orvo {

UploadGaleryViewController::UploadGaleryViewController()
    : platform::UIViewController("UploadGaleryViewController") {
    registerTitledScreenNib(nibName(), "Gallery");
}

} // namespace orvo
