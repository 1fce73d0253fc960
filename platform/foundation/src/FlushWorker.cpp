#include "platform/foundation/FlushWorker.hpp"

#include <memory>
#include <thread>

#include <pthread.h>

namespace platform {

FlushWorker& FlushWorker::shared() {
    // Never destroyed: its thread waits on it until the process ends.
    static FlushWorker* worker = [] {
        ::pthread_atfork(&FlushWorker::beforeFork, &FlushWorker::afterForkInParent,
                         &FlushWorker::afterForkInChild);
        return new FlushWorker();
    }();
    return *worker;
}

// The mutex is held across a fork(), so that no job is taken from the queue meanwhile.
void FlushWorker::beforeFork() {
    shared().mutex_.lock();
}

void FlushWorker::afterForkInParent() {
    shared().mutex_.unlock();
}

// The child has none of the parent's threads, and the parent's worker may have been waiting on the
// condition: the child makes the mutex and the condition anew over the old ones (never destroyed:
// that would wait for the waiter that is not there) and starts a thread of its own with its next
// job, which takes the jobs still queued too.
void FlushWorker::afterForkInChild() {
    FlushWorker& worker = shared();
    std::construct_at(&worker.mutex_);
    std::construct_at(&worker.posted_);
    worker.started_ = false;
}

void FlushWorker::startLocked() {
    if (started_)
        return;
    started_ = true;
    std::thread([this] { run(); }).detach();
}

void FlushWorker::start() {
    std::lock_guard lock(mutex_);
    startLocked();
}

void FlushWorker::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (started_)
        posted_.notify_one();
    else
        startLocked(); // the new thread finds the job queued
}

void FlushWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace platform
