#pragma once

#include "platform/foundation/Timer.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// Timers of one clock, ordered by fire date; timers due at the same moment keep the order in
// which they were scheduled.
class TimerQueue {
public:
    void add(std::shared_ptr<Timer> timer);
    // The fire date of the earliest valid timer; invalidated timers are dropped on the way.
    std::optional<double> nextFireDate();
    // The fire date of the earliest valid timer that does not repeat.
    std::optional<double> nextOneShotFireDate() const;
    // Removes and answers the earliest valid timer due at `now`, or null.
    std::shared_ptr<Timer> popDue(double now);
    // Fires a timer taken from the queue and schedules it again when it repeats. With
    // `skipMissed` a repeating timer that fell behind `now` skips the periods it missed;
    // without, it comes back one period later (so a virtual clock sees every period).
    void fire(const std::shared_ptr<Timer>& timer, double now, bool skipMissed);
    void clear();
    bool empty() const { return timers_.empty(); }

private:
    std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Timer>> timers_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace platform
