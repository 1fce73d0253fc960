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

// The mutex is held across a fork(), so that no job is taken from the queue meanwhile, and taken
// once the worker waits for jobs: a thread starting up or running a job may be inside the
// allocator (or the address sanitizer's bookkeeping), whose locks the child would inherit held by a
// thread it does not have. (No job forks, nor waits for what a forking thread holds.)
void FlushWorker::beforeFork() {
    FlushWorker& worker = shared();
    std::unique_lock lock(worker.mutex_);
    worker.idle_.wait(lock, [&worker] { return !worker.started_ || (worker.waiting_ && !worker.busy_); });
    lock.release();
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
    std::construct_at(&worker.idle_);
    worker.started_ = false;
    worker.waiting_ = false;
    worker.busy_ = false;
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
    waiting_ = true;
    idle_.notify_all();
    for (;;) {
        posted_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        job = nullptr; // what the job holds goes before the worker counts as idle
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

} // namespace platform
