#pragma once

#include "App/Base/LoadState.hpp"
#include "Core/Network/Models/ProgramSeasonModel.hpp"

namespace orvo {

// What the seasons presenter knows: its one request's state.
struct SeasonState {
    LoadState<ProgramSeasonModel> seasons = LoadState<ProgramSeasonModel>::loading();
};

} // namespace orvo
