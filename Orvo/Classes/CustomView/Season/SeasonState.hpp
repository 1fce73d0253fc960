#pragma once

#include "Core/Network/Models/ProgramSeasonModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the seasons presenter knows: its one request's state.
struct SeasonState {
    LoadState<ProgramSeasonModel> seasons = LoadState<ProgramSeasonModel>::loading();
};

} // namespace orvo
