/*
 * Records the start of error monitoring and remembers it in a flag, which reset() clears along
 * with the log.
 */
#include "platform/services/ErrorMonitoringService.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

ErrorMonitoringService& ErrorMonitoringService::shared() {
    static ErrorMonitoringService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void ErrorMonitoringService::startWithApiKey(const std::string& apiKey) {
    {
        std::lock_guard lock(stateMutex_);
        // The flag is set before the call is recorded. Starting again leaves it true but adds
        // another entry.
        started_ = true;
    }
    record({"start", "", {{"api_key", apiKey}}});
}

bool ErrorMonitoringService::isStarted() const {
    std::lock_guard lock(stateMutex_);
    return started_;
}

void ErrorMonitoringService::reset() {
    {
        std::lock_guard lock(stateMutex_);
        started_ = false;
    }
    clearCalls();
}

} // namespace platform
