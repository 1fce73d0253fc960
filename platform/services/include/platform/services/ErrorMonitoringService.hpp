#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <string>

namespace platform {

// Stand-in for the second crash and error reporter, started once at launch with its API key.
//
// Recorded calls (method, name, parameters):
//   "start"  ""  {"api_key": text}
class ErrorMonitoringService : public ServiceRecorder {
public:
    static ErrorMonitoringService& shared();

    void startWithApiKey(const std::string& apiKey);
    bool isStarted() const;

    void reset();

private:
    ErrorMonitoringService() = default;
    mutable std::mutex stateMutex_;
    bool started_ = false;
};

} // namespace platform
