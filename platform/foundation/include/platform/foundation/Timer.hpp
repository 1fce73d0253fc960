#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace platform {

// A timer scheduled on a run loop. The loop keeps it alive until it is invalidated or, for a
// one-shot timer, until it has fired; holders that must not extend its life keep a weak_ptr.
class Timer {
public:
    using Block = std::function<void(Timer&)>;

    Timer(double interval, bool repeats, Block block, double fireDate);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Stops the timer for good and releases its block. Safe to call from inside the block.
    void invalidate();
    bool isValid() const { return valid_.load(); }

    // Runs the block now, outside the schedule. A one-shot timer is invalidated afterwards; a
    // repeating timer keeps its schedule.
    void fire();

    double interval() const { return interval_; }
    bool repeats() const { return repeats_; }
    // When the timer fires next, on the clock of the queue it is scheduled in.
    double fireDate() const { return fireDate_; }

private:
    friend class TimerQueue;

    double interval_;
    bool repeats_;
    std::shared_ptr<Block> block_;
    double fireDate_;
    std::atomic<bool> valid_{true};
};

} // namespace platform
