#pragma once

#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the related-programmes presenter knows: its one request's state.
struct RelatedState {
    LoadState<RecommendationModel> related = LoadState<RecommendationModel>::loading();
};

} // namespace orvo
