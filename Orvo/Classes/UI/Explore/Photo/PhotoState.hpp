#pragma once

#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the photo presenter knows: the last answer of each of its two requests.
struct PhotoState {
    // A programme's first photo cards.
    LoadState<PhotoModel> photos = LoadState<PhotoModel>::loading();
    // The last page of the photo search.
    LoadState<ExploreSearchResultModel> search = LoadState<ExploreSearchResultModel>::loading();
};

} // namespace orvo
