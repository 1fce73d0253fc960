#include "Call.hpp"

#include "kits/http/WorkInFlight.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <atomic>

namespace kits::http {

namespace {

// Calls alive but long polls: each lives until its completion has run (or its queued completion is
// dropped).
std::atomic<std::size_t> liveCalls{0};
// Work that finishes a request after its transfer (WorkInFlight).
std::atomic<std::size_t> liveWork{0};

} // namespace

std::size_t Provider::requestsInFlight() {
    return liveCalls.load() + liveWork.load();
}

WorkInFlight::WorkInFlight() {
    ++liveWork;
}

WorkInFlight::~WorkInFlight() {
    --liveWork;
}

Call::Call(Target target, Provider::Completion completion, Provider::Plugins plugins,
           Provider::Progress progress)
    : target_(std::move(target)), completion_(std::move(completion)), plugins_(std::move(plugins)),
      progress_(std::move(progress)) {
    if (!target_.longPoll)
        ++liveCalls;
}

Call::~Call() {
    if (!target_.longPoll)
        --liveCalls;
}

void Call::settle(Result result) {
    if (settled_)
        return;
    settled_ = true;
    platform::RunLoop::main().async([self = shared_from_this(), result = std::move(result)] {
        self->completed_ = true;
        for (const auto& plugin : self->plugins_)
            plugin->didReceive(result, self->target_);
        auto completion = std::move(self->completion_);
        self->plugins_.clear();
        self->progress_ = nullptr;
        if (completion)
            completion(result);
    });
}

// A transfer reports after every write; a report still waiting on the main queue takes the newer
// count, so that a fast upload does not queue a task (and wake the loop) per write.
void Call::reportProgress(std::int64_t sent, std::int64_t total) {
    progressSent_ = sent;
    progressTotal_ = total;
    if (progressQueued_)
        return;
    progressQueued_ = true;
    platform::RunLoop::main().async([self = shared_from_this()] { self->deliverProgress(); });
}

void Call::deliverProgress() {
    progressQueued_ = false;
    if (!completed_ && progress_)
        progress_(progressSent_, progressTotal_);
}

void Call::cancel() {
    // The sender has let go: the handle stops counting as pending even when the outcome is
    // already settled (its completion then still runs with it).
    cancelled_ = true;
    if (settled_)
        return;
    if (auto sending = sending_.lock())
        sending->cancel();
    settle(Error::make(ErrorKind::cancelled));
}

void RequestHandle::cancel() {
    if (auto call = call_.lock())
        call->cancel();
}

bool RequestHandle::isPending() const {
    auto call = call_.lock();
    return call && !call->isDone();
}

} // namespace kits::http
