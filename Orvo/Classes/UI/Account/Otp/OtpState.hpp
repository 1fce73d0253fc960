#pragma once

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// Where the older code step's requests stand: none until sent; on its way, the answer, or the
// failure's text.
struct OtpState {
    // The last code asked for.
    std::optional<LoadState<GetOtpModel>> code;
    // The registration with the typed code; a refusal keeps its messageClient (empty without a
    // status block).
    std::optional<LoadState<LoginNewEntity>> registration;
};

} // namespace orvo
