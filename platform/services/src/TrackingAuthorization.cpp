/*
 * Simulates the tracking prompt with two values: the preset answer and the current status. The
 * first request copies the answer into the status, and later ones report what is there.
 */
#include "platform/services/TrackingAuthorization.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

TrackingAuthorization& TrackingAuthorization::shared() {
    static TrackingAuthorization instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void TrackingAuthorization::requestTrackingAuthorization(std::function<void(Status)> completion) {
    record({"requestTrackingAuthorization", "", {}});
    Status answer;
    {
        std::lock_guard lock(stateMutex_);
        // After an authorized answer is taken, setUserAnswer(denied) changes nothing until
        // reset(). A preset answer of notDetermined leaves the question open for the next request.
        if (status_ == Status::notDetermined) {
            status_ = answer_;
        }
        answer = status_;
    }
    if (completion) {
        // The answer is captured by value, so a reset before the completion runs does not change
        // what it gets.
        RunLoop::main().async([completion = std::move(completion), answer] { completion(answer); });
    }
}

TrackingAuthorization::Status TrackingAuthorization::status() const {
    std::lock_guard lock(stateMutex_);
    return status_;
}

void TrackingAuthorization::setUserAnswer(Status answer) {
    std::lock_guard lock(stateMutex_);
    answer_ = answer;
}

void TrackingAuthorization::reset() {
    {
        std::lock_guard lock(stateMutex_);
        status_ = Status::notDetermined;
        answer_ = Status::denied;
    }
    clearCalls();
}

} // namespace platform
