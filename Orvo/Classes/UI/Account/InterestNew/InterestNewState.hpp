#pragma once

#include "Classes/UI/Account/InterestNew/Model/InterestNewEntity.hpp"
#include "Classes/UI/Account/InterestNew/Model/InterestNewInput.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the interest picker shows and where its requests stand: none until sent; on its way, the
// answer, or the failure's text.
struct InterestNewState {
    // The genres in the grid: the opener's until the service's list answers.
    std::vector<InterestData> interests;
    // The chosen genres' ids, in the order they were chosen.
    std::vector<std::int64_t> chosen;
    // Opened from the profile editor: a save goes back to it.
    bool fromEditProfile = false;
    // The genres to pick from, whatever their status.
    std::optional<LoadState<InterestNewEntity>> genres;
    // The save of the picked ids, whatever its status.
    std::optional<LoadState<InterestNewEntity>> save;
    // The profile fetched after a save; a refusal keeps its messageClient.
    std::optional<LoadState<ProfileModel>> profile;
    // The news pages' token (empty when the answer carries none).
    std::optional<LoadState<std::string>> newsToken;
};

} // namespace orvo
