#pragma once

#include "Classes/UI/Account/QRCode/Model/QRCodeModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the scanned code's request stands: none until a code is scanned; on its way, the accepted
// answer, or the failure's text (a refusal's messageClient, empty without a status block).
struct QRCodeState {
    std::optional<LoadState<QRCodeModel>> scan;
};

} // namespace orvo
