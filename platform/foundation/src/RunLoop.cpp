#include "platform/foundation/RunLoop.hpp"

#include "platform/foundation/SharedReset.hpp"

#include "TimerQueue.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {
// runUntil() looks at its predicate at least this often, in case it watches state the loop does
// not drive (another thread's progress).
constexpr double kPredicatePollSeconds = 0.01;
} // namespace

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

RunLoop::RunLoop()
    : thread_(std::this_thread::get_id()), clock_(std::make_unique<RealClock>()),
      wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), timers_(std::make_unique<TimerQueue>()),
      ioTimers_(std::make_unique<TimerQueue>()) {}

RunLoop::~RunLoop() {
    timers_->clear();
    ioTimers_->clear();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void RunLoop::async(Block block) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back({nextTicket_++, std::move(block)});
    }
    wake();
}

void RunLoop::asyncAfter(double seconds, Block block) {
    scheduleTimer(seconds, false, [block = std::move(block)](Timer&) { block(); });
}

std::shared_ptr<Timer> RunLoop::scheduleTimer(double interval, bool repeats, Timer::Block block) {
    auto timer =
        std::make_shared<Timer>(interval, repeats, std::move(block), now() + std::max(interval, 0.0));
    timers_->add(timer);
    return timer;
}

std::shared_ptr<Timer> RunLoop::scheduleIoTimer(double interval, bool repeats, Timer::Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block),
                                         monotonicNow() + std::max(interval, 0.0));
    ioTimers_->add(timer);
    return timer;
}

double RunLoop::now() const {
    return clock_->now();
}

std::optional<double> RunLoop::nextOneShotFireDate() const {
    return timers_->nextOneShotFireDate();
}

const Clock& RunLoop::clock() const {
    return *clock_;
}

void RunLoop::useVirtualClock(double start) {
    auto clock = std::make_unique<VirtualClock>(start);
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
}

void RunLoop::useRealClock() {
    clock_ = std::make_unique<RealClock>();
    virtualClock_ = nullptr;
}

void RunLoop::advance(double seconds) {
    drainQueue();
    if (!virtualClock_)
        return;
    const double target = virtualClock_->now() + std::max(seconds, 0.0);
    while (auto timer = timers_->popDue(target)) {
        virtualClock_->set(timer->fireDate());
        timers_->fire(timer, virtualClock_->now(), false);
        drainQueue();
    }
    virtualClock_->set(target);
    drainQueue();
}

// The predicate is looked at again between a pass's work and its wait: a block or timer that made
// it hold ends the run at once, rather than after a wait for I/O that nothing may end early.
bool RunLoop::runUntil(const std::function<bool()>& predicate, double realTimeoutSeconds) {
    const double deadline = monotonicNow() + realTimeoutSeconds;
    while (!predicate()) {
        const double remaining = deadline - monotonicNow();
        if (remaining <= 0)
            return false;
        runQueuedBlocks();
        fireDueTimers();
        if (predicate())
            return true;
        waitForIo(waitLimit(std::min(remaining, kPredicatePollSeconds)));
    }
    return true;
}

void RunLoop::runOnce(double maxWaitSeconds) {
    runQueuedBlocks();
    fireDueTimers();
    waitForIo(waitLimit(maxWaitSeconds));
}

void RunLoop::run() {
    stopped_ = false;
    while (!stopped_)
        runOnce(60.0);
}

void RunLoop::stop() {
    stopped_ = true;
    wake();
}

void RunLoop::watchFd(int fd, bool read, bool write, FdHandler handler) {
    watches_[fd] = Watch{read, write, std::make_shared<FdHandler>(std::move(handler)), nextGeneration_++};
}

void RunLoop::unwatchFd(int fd) {
    watches_.erase(fd);
}

void RunLoop::reset() {
    auto handlers = resetHandlers_;
    for (auto& [id, handler] : handlers)
        handler();
    if (this == &main()) {
        detail::runSharedResets();
    }
    // Taken out first and destroyed afterwards: a dropped block may own something whose
    // destructor queues or unwatches.
    std::deque<Queued> dropped;
    {
        std::lock_guard lock(queueMutex_);
        dropped.swap(queue_);
    }
    timers_->clear();
    ioTimers_->clear();
    auto droppedWatches = std::move(watches_);
    watches_.clear();
    useRealClock();
    stopped_ = false;
}

std::uint64_t RunLoop::addResetHandler(Block handler) {
    resetHandlers_.emplace(++lastResetHandler_, std::move(handler));
    return lastResetHandler_;
}

void RunLoop::removeResetHandler(std::uint64_t id) {
    resetHandlers_.erase(id);
}

// Runs the blocks queued before this turn (blocks they queue wait for the next one); true if any
// ran. Each is taken from the queue itself, one at a time, and destroyed as soon as it has run: a
// block that turns the loop itself (a command waiting for the app's answers) then finds the rest
// of this turn's blocks still queued and runs them in order, and what a block that ran holds (a
// request's completion holds its call, which counts as in flight while it lives) is let go of at
// once rather than when the whole turn is over.
bool RunLoop::runQueuedBlocks() {
    std::uint64_t end = 0;
    {
        std::lock_guard lock(queueMutex_);
        end = nextTicket_;
    }
    bool ran = false;
    for (;;) {
        Block block;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty() || queue_.front().ticket >= end)
                break;
            block = std::move(queue_.front().block);
            queue_.pop_front();
        }
        block();
        ran = true;
    }
    return ran;
}

void RunLoop::drainQueue() {
    while (runQueuedBlocks()) {
    }
}

void RunLoop::fireDueTimers() {
    // Only the timers due now: a timer re-armed while firing waits for the next pass.
    const double loopNow = now();
    std::vector<std::shared_ptr<Timer>> due;
    while (auto timer = timers_->popDue(loopNow))
        due.push_back(std::move(timer));
    for (auto& timer : due)
        timers_->fire(timer, loopNow, true);

    const double ioNow = monotonicNow();
    due.clear();
    while (auto timer = ioTimers_->popDue(ioNow))
        due.push_back(std::move(timer));
    for (auto& timer : due)
        ioTimers_->fire(timer, ioNow, true);
}

double RunLoop::waitLimit(double maxWaitSeconds) {
    double wait = std::max(maxWaitSeconds, 0.0);
    {
        std::lock_guard lock(queueMutex_);
        if (!queue_.empty())
            return 0;
    }
    if (auto next = ioTimers_->nextFireDate())
        wait = std::min(wait, *next - monotonicNow());
    if (auto next = timers_->nextFireDate()) {
        // Under the virtual clock only a timer already due shortens the wait: time will not move.
        if (!virtualClock_ || *next <= now())
            wait = std::min(wait, *next - now());
    }
    return std::max(wait, 0.0);
}

void RunLoop::waitForIo(double seconds) {
    std::vector<pollfd> fds;
    std::vector<std::uint64_t> generations;
    fds.push_back(pollfd{wakeFd_, POLLIN, 0});
    generations.push_back(0);
    for (const auto& [fd, watch] : watches_) {
        short events = static_cast<short>((watch.read ? POLLIN : 0) | (watch.write ? POLLOUT : 0));
        fds.push_back(pollfd{fd, events, 0});
        generations.push_back(watch.generation);
    }
    // Round up, so that a timer due in half a millisecond is not polled for in a busy loop.
    const int timeoutMs = static_cast<int>(std::min(seconds * 1000.0 + 0.999, 3600.0 * 1000.0));
    int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    if (ready <= 0)
        return;
    if (fds[0].revents & POLLIN) {
        std::uint64_t count = 0;
        [[maybe_unused]] auto bytes = ::read(wakeFd_, &count, sizeof count);
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        const short revents = fds[i].revents;
        if (revents == 0)
            continue;
        // A handler may have unwatched or re-watched this fd, or another one, in the meantime.
        auto found = watches_.find(fds[i].fd);
        if (found == watches_.end() || found->second.generation != generations[i])
            continue;
        if (revents & POLLNVAL) {
            watches_.erase(found);
            continue;
        }
        const Watch& watch = found->second;
        const bool failed = revents & (POLLERR | POLLHUP);
        const bool readable = watch.read && ((revents & POLLIN) || failed);
        const bool writable = watch.write && ((revents & POLLOUT) || failed);
        if (!readable && !writable)
            continue;
        auto handler = watch.handler;
        (*handler)(fds[i].fd, readable, writable);
    }
}

void RunLoop::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto bytes = ::write(wakeFd_, &one, sizeof one);
}

} // namespace platform
