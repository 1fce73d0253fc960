#pragma once

#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"
#include "Extension/ScheduleDate.hpp"

namespace orvo {

// What a row of live cards reads and writes its dates with, set up once for the whole row: the
// days the cards show and the starts their countdowns run to.
struct LiveCardTexts {
    ScheduleDateTexts dates;
    live_schedule::StartDates starts;
};

} // namespace orvo
