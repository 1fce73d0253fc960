#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <array>

namespace orvo {

// Which of the four channel tabs is marked: true only at the channel's position.
using NewLiveTVChannelFlags = std::array<bool, 4>;

// What the channel schedule page shows: the schedule of the channel asked for last (after the
// live-flag pass), and that channel's tab.
struct NewLiveTVState {
    LoadState<NewLiveTVEntityModel> schedule = LoadState<NewLiveTVEntityModel>::loading();
    NewLiveTVChannelFlags channel{};

    bool operator==(const NewLiveTVState&) const = default;
};

} // namespace orvo
