#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

QRCodeViewController::QRCodeViewController() : BaseViewController("QRCodeViewController") {
    registerTitledScreenNib(nibName(), "Scan QR Code");
}

} // namespace orvo
