#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UserTalentNewTaskCheckerEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntity.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>

namespace orvo {

// How the own short-video profile's requests went last: on their way, the answer, or the failure's
// text. A list keeps the page it was answered last (first or further).
struct UsersTalentNewState {
    std::optional<LoadState<OtherUsersTalentProfileEntity>> profile;
    std::optional<LoadState<VideoTalentEntity>> videos;
    std::optional<LoadState<UsersTalentNewCompetitionEntity>> competitions;
    std::optional<LoadState<UsersTalentNewTaskEntity>> tasks;
    std::optional<LoadState<UserTalentNewTaskCheckerEntity>> taskCheck;
    std::optional<LoadState<ProfilePictureModel>> photo;
};

} // namespace orvo
