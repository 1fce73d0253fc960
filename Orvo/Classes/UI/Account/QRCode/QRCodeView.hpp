#pragma once

#include "ScreenKit/Base/BaseView.hpp"

#include <string>

namespace orvo {

// What the scanner's presenter tells its screen: the loading indicator and failures through
// BaseView, and the link of an accepted code.
class QRCodeView : public BaseView {
public:
    // Opens `link` in the general web page titled "Scan QR Code".
    virtual void openScanResult(const std::string& link) = 0;
};

} // namespace orvo
