#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// The QR-code scanner.
class QRCodeViewController : public BaseViewController {
public:
    QRCodeViewController();
};

} // namespace orvo
