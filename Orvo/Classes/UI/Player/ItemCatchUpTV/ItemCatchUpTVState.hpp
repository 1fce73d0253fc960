#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/ScheduleModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the catch-up presenter knows: the day's schedule and the recording's link, each as its
// request left it.
struct ItemCatchUpTVState {
    LoadState<ScheduleModel> schedule = LoadState<ScheduleModel>::loading();
    LoadState<GetLinkModel> link = LoadState<GetLinkModel>::loading();
};

} // namespace orvo
