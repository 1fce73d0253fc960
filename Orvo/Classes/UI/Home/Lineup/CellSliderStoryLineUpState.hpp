#pragma once

#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpEntity.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <memory>
#include <optional>

namespace orvo {

// What the story line-up section's presenter knows: the entity the home list keeps for it, and the
// state of its stories' requests.
struct CellSliderStoryLineUpState {
    // Shared with the home list, which re-diffs on its availability.
    std::shared_ptr<CellSliderStoryLineUpEntity> entity;
    // The home page's stories: none until the section asks, then on its way, the answer shown, or
    // the failure's text (the section is unavailable then).
    std::optional<LoadState<AllStoryModel>> stories;
};

} // namespace orvo
