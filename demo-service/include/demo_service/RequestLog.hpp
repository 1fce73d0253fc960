#pragma once

#include "demo_service/RecordedRequest.hpp"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace demo_service {

// Every request the service received, in arrival order. Safe to use from any thread.
class RequestLog {
public:
    void record(RecordedRequest request);
    std::vector<RecordedRequest> all() const;
    std::vector<RecordedRequest> unexpected() const;
    std::size_t count() const;
    void clear();
    // Blocks until at least `count` requests are logged (since the last clear); false on timeout.
    // For clients on other threads or processes: a client driven by the calling thread's run loop
    // must wait with that loop instead.
    bool waitForCount(std::size_t count, double timeoutSeconds) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<RecordedRequest> requests_;
};

} // namespace demo_service
