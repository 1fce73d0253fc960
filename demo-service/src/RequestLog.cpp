/*
 * Keeps received requests in arrival order for threads that inspect or await them. One mutex
 * guards the list; readers get copies, so later records do not disturb them.
 */
#include "demo_service/RequestLog.hpp"

#include <chrono>

namespace demo_service {

void RequestLog::record(RecordedRequest request) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    changed_.notify_all();
}

std::vector<RecordedRequest> RequestLog::all() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> RequestLog::unexpected() const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> result;
    for (const auto& request : requests_) {
        if (request.unexpected) {
            result.push_back(request);
        }
    }
    return result;
}

std::size_t RequestLog::count() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// Returns true at once when enough requests are already there, and false when the time runs out
// first. The predicate is tested again after each wake-up, so spurious ones do no harm.
bool RequestLog::waitForCount(std::size_t count, double timeoutSeconds) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [&] { return requests_.size() >= count; });
}

} // namespace demo_service
