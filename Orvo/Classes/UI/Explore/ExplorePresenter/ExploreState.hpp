#pragma once

#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "Classes/UI/Explore/Model/GenreCategoryModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the explore presenter knows: the last answer of each of its three requests. The screens
// keep their own paging and pass page, length and order in every call.
struct ExploreState {
    LoadState<RecommendationModel> recommendation = LoadState<RecommendationModel>::loading();
    LoadState<GenreCategoryModel> genreCategory = LoadState<GenreCategoryModel>::loading();
    LoadState<ExploreSearchResultModel> search = LoadState<ExploreSearchResultModel>::loading();
};

} // namespace orvo
