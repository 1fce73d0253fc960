#pragma once

#include "Classes/UI/Account/InterestNew/Model/InterestNewEntity.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// Where the interest picker's requests stand: none until sent; on its way, the answer, or the
// failure's text.
struct InterestNewState {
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
