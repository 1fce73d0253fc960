/*
 * Keeps timers in a map keyed by fire date and a growing sequence number. A run loop takes a due
 * timer out with popDue and hands it to fire, which adds it again if it repeats and is still
 * valid.
 */
#include "TimerQueue.hpp"

#include <cmath>

namespace platform {

void TimerQueue::add(std::shared_ptr<Timer> timer) {
    auto key = std::make_pair(timer->fireDate_, nextSequence_++);
    timers_.emplace(key, std::move(timer));
}

std::optional<double> TimerQueue::nextFireDate() {
    while (!timers_.empty()) {
        auto first = timers_.begin();
        if (first->second->isValid())
            return first->first.first;
        timers_.erase(first);
    }
    return std::nullopt;
}

std::optional<double> TimerQueue::nextOneShotFireDate() const {
    for (const auto& [key, timer] : timers_) {
        if (timer->isValid() && !timer->repeats())
            return key.first;
    }
    return std::nullopt;
}

std::shared_ptr<Timer> TimerQueue::popDue(double now) {
    auto next = nextFireDate();
    if (!next || *next > now)
        return nullptr;
    // nextFireDate has just erased invalid timers from the front, so begin() is the timer it
    // answered for.
    auto first = timers_.begin();
    auto timer = std::move(first->second);
    timers_.erase(first);
    return timer;
}

void TimerQueue::fire(const std::shared_ptr<Timer>& timer, double now, bool skipMissed) {
    timer->fire();
    if (!timer->repeats() || !timer->isValid())
        return;
    timer->fireDate_ += timer->interval_;
    if (skipMissed && timer->fireDate_ <= now) {
        // With interval 1, fire date 11 after the step above and now 13.5, missed is floor(2.5) +
        // 1 = 3, so the next date is 14, on the original grid.
        double missed = std::floor((now - timer->fireDate_) / timer->interval_) + 1;
        timer->fireDate_ += missed * timer->interval_;
    }
    add(timer);
}

void TimerQueue::clear() {
    // Emptied first, so code run while blocks are released meets an empty queue.
    auto dropped = std::move(timers_);
    timers_.clear();
    for (auto& entry : dropped)
        entry.second->invalidate();
}

} // namespace platform
