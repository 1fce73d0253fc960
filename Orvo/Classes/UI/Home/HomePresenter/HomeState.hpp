#pragma once

#include "Core/Network/Models/HomePageContentModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the older home presenter knows: the last page of a lineup's contents it was answered.
struct HomeState {
    LoadState<HomePageContentModel> content = LoadState<HomePageContentModel>::loading();
};

} // namespace orvo
