#pragma once

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Timer.hpp"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class TimerQueue;

// The main thread's event loop: a queue of blocks, timers on the loop's clock, and watched file
// descriptors. Everything but async() and stop() belongs to the loop's own thread.
//
// Time comes from the loop's clock. Under the real clock, timers fire as time passes while the
// loop runs. Under the virtual clock (tests), time moves only through advance(); runUntil() and
// runOnce() still wait for I/O in real time, and fire only timers already due.
class RunLoop {
public:
    using Block = std::function<void()>;
    using FdHandler = std::function<void(int fd, bool readable, bool writable)>;

    // The one main loop. Its thread is the thread that first asked for it.
    static RunLoop& main();

    RunLoop();
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Queues a block to run on the loop, after the blocks queued before it. Any thread may call.
    void async(Block block);
    // Runs a block once `seconds` have passed on the loop's clock.
    void asyncAfter(double seconds, Block block);
    // Schedules a timer on the loop's clock; the loop holds it until it ends.
    std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats, Timer::Block block);
    // Schedules a timer on the monotonic clock, which keeps running under the virtual clock.
    // For I/O deadlines (the HTTP transport's time-outs); its fireDate() is monotonic seconds.
    std::shared_ptr<Timer> scheduleIoTimer(double interval, bool repeats, Timer::Block block);

    double now() const;
    // When the earliest one-shot timer on the loop's clock (a delayed block included) fires; none
    // when only repeating timers are scheduled. Hosts use it to run work an action scheduled.
    std::optional<double> nextOneShotFireDate() const;
    const Clock& clock() const;
    bool usesVirtualClock() const { return virtualClock_ != nullptr; }
    void useVirtualClock(double start = 1700000000.0);
    void useRealClock();
    // Virtual clock only: moves time forward by `seconds`, firing every timer that falls due in
    // time order; the blocks a timer queues run before the next timer fires. Under the real clock
    // it only runs the queued blocks.
    void advance(double seconds);

    // Runs the loop until the predicate holds (true) or `realTimeoutSeconds` pass (false).
    bool runUntil(const std::function<bool()>& predicate, double realTimeoutSeconds);
    // One pass: the queued blocks, the due timers, then a wait for I/O of at most `maxWaitSeconds`.
    void runOnce(double maxWaitSeconds);
    // Runs until stop(). Any thread may call stop().
    void run();
    void stop();

    // Calls `handler` on the loop whenever `fd` is ready for the chosen directions. Watching an
    // fd again replaces its directions and handler. Errors and hang-ups count as ready.
    void watchFd(int fd, bool read, bool write, FdHandler handler);
    void unwatchFd(int fd);

    // Drops every queued block, timer and watch and returns to the real clock (between tests).
    // Reset handlers run first, so that owners of watches can let go of their state.
    void reset();
    // Registers a handler that reset() runs; for services that keep fds or timers on the loop.
    std::uint64_t addResetHandler(Block handler);
    void removeResetHandler(std::uint64_t id);

    // True on the loop's own thread.
    bool isLoopThread() const { return std::this_thread::get_id() == thread_; }

private:
    struct Watch {
        bool read = false;
        bool write = false;
        std::shared_ptr<FdHandler> handler;
        std::uint64_t generation = 0;
    };

    bool runQueuedBlocks();
    void drainQueue();
    void fireDueTimers();
    double waitLimit(double maxWaitSeconds);
    void waitForIo(double seconds);
    void wake();

    std::thread::id thread_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;

    // A block queued, with its place in the order of queueing.
    struct Queued {
        std::uint64_t ticket = 0;
        Block block;
    };
    std::mutex queueMutex_;
    std::deque<Queued> queue_;
    std::uint64_t nextTicket_ = 0;
    int wakeFd_ = -1;

    std::unique_ptr<TimerQueue> timers_;
    std::unique_ptr<TimerQueue> ioTimers_;
    std::map<int, Watch> watches_;
    std::uint64_t nextGeneration_ = 0;
    std::map<std::uint64_t, Block> resetHandlers_;
    std::uint64_t lastResetHandler_ = 0;
    std::atomic<bool> stopped_{false};
};

} // namespace platform
