#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <array>
#include <optional>
#include <vector>

namespace orvo {

// Which of the four channel tabs is marked: true only at the channel's position.
using NewLiveTVChannelFlags = std::array<bool, 4>;

// What the channel schedule page shows: the schedule of the channel asked for last (after the
// live-flag pass), the channel tab marked (the one tapped, then the one the schedule is for), the
// days marked and the programmes of the day shown, each row's playing mark, and whether the
// player plays.
struct NewLiveTVState {
    LoadState<NewLiveTVEntityModel> schedule = LoadState<NewLiveTVEntityModel>::loading();
    NewLiveTVChannelFlags channel{true, false, false, false};
    // A schedule marks its active days; a day tapped is the only one marked.
    std::vector<bool> markedDays;
    // The programmes of the (last) active day, then of the day tapped; a schedule without an
    // active day keeps the ones shown.
    std::vector<NewLiveTVEpg> programmes;
    // The service's live flag of each row; a row tapped takes the playing mark from every row
    // that has one (a row without a flag keeps none).
    std::vector<std::optional<bool>> playingMarks;
    // The player plays: the row on air's control pauses and resumes it.
    bool playing = true;

    bool operator==(const NewLiveTVState&) const = default;
};

} // namespace orvo
