#pragma once

#include "Classes/UI/Account/InterestNew/Model/InterestNewEntity.hpp"

#include <cstdint>
#include <vector>

namespace orvo {

// What the interest picker is opened with: from the profile editor, the profile's interests and
// their ids already chosen; from sign-up, nothing.
struct InterestNewInput {
    std::vector<InterestData> interests;
    std::vector<std::int64_t> chosen;
    bool fromEditProfile = false;
};

} // namespace orvo
