#pragma once

#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the older code step is opened with: the number or address the code goes to, the sign-up's
// password and name, how the account signs up ("PHONE" shows the number), and the interests
// picked (their ids, and their names for the analytics).
struct OtpInput {
    std::string username;
    std::string password;
    std::string fullName;
    std::string registerType;
    std::vector<std::int64_t> interest;
    std::vector<std::string> interestStringArray;
};

// What the older code step was opened with, and where its requests stand: none until sent; on its
// way, the answer, or the failure's text.
struct OtpState {
    OtpInput opened;
    // The last code asked for.
    std::optional<LoadState<GetOtpModel>> code;
    // The registration with the typed code; a refusal keeps its messageClient (empty without a
    // status block).
    std::optional<LoadState<LoginNewEntity>> registration;
};

} // namespace orvo
