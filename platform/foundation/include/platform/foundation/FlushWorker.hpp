#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// The one thread the stores' flushes behind their saves run on, in the order they were asked for:
// started with the first, then kept waiting for the next for the life of the process, so that a
// launch's saves to several stores start one thread instead of one per save.
class FlushWorker {
public:
    static FlushWorker& shared();

    // Starts the thread now if it has not started (the first post starts it otherwise). Code that
    // starts a thread loading shared libraries calls this first (the text layout's preparation): a
    // thread made while the dynamic loader maps libraries waits for its lock until they are all
    // mapped and relocated.
    void start();
    // Runs `job` on the worker thread after the jobs posted before it.
    void post(std::function<void()> job);

private:
    FlushWorker() = default;
    static void beforeFork();
    static void afterForkInParent();
    static void afterForkInChild();
    void startLocked(); // mutex_ held
    void run();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool started_ = false;
    bool waiting_ = false; // the thread has started and waits for jobs between them
    bool busy_ = false;    // a job is running
};

} // namespace platform
