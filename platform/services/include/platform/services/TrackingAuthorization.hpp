#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <functional>

namespace platform {

// The system's tracking-permission prompt. A request records itself and answers, on the main
// queue, with the status the simulated user gives (setUserAnswer); the status stays what the user
// answered, so later requests answer the same without asking again.
//
// Recorded calls (method, name, parameters):
//   "requestTrackingAuthorization"  ""  {}
class TrackingAuthorization : public ServiceRecorder {
public:
    enum class Status { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    static TrackingAuthorization& shared();

    void requestTrackingAuthorization(std::function<void(Status)> completion);
    Status status() const;

    // What the user answers the next prompt with (denied unless set).
    void setUserAnswer(Status answer);
    // A fresh device: not determined, answer denied, empty log.
    void reset();

private:
    TrackingAuthorization() = default;
    mutable std::mutex stateMutex_;
    Status status_ = Status::notDetermined;
    Status answer_ = Status::denied;
};

} // namespace platform
