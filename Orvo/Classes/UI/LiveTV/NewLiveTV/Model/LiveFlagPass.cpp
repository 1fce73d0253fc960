/*
 * Walks the days in order with one flag shared across them, changing a by-value copy.
 */
#include "Classes/UI/LiveTV/NewLiveTV/Model/LiveFlagPass.hpp"

#include <utility>

namespace orvo {

NewLiveTVEntityModel applyLiveFlagPass(NewLiveTVEntityModel schedule) {
    bool found = false;
    for (auto& day : schedule.data) {
        for (auto& programme : day.epg) {
            const bool markedLive = programme.live.value_or(false);
            // Tested before found is updated, so the first live programme keeps its mark: false,
            // true, true, false becomes false, true, absent, absent.
            if (found) {
                programme.live.reset();
            }
            found = found || markedLive;
        }
    }
    return schedule;
}

} // namespace orvo
