#pragma once

#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// How the short-video search's requests went last: on their way, the page answered last (first or
// further), or the failure's text; and the last follow or unfollow (whether the user is now
// followed).
struct SearchTalentNewState {
    std::optional<LoadState<UserSearchTalentNewEntity>> users;
    std::optional<LoadState<VideoTalentEntity>> videos;
    std::optional<LoadState<bool>> follow;
};

} // namespace orvo
