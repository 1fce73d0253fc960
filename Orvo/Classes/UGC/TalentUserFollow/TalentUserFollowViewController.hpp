#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// A short-video user's followers or followed users.
class TalentUserFollowViewController : public BaseViewController {
public:
    TalentUserFollowViewController();

    // Followers when true, else the users followed.
    bool isFollowers = false;
    std::optional<std::int64_t> userID;
};

} // namespace orvo
